# Writes a C++ file whose function sh::embedded::IDENT() returns the bytes of IN.
file(READ "${IN}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUT}" "// Generated from ${NAME}; do not edit.\n#include <string_view>\nnamespace {\nconst unsigned char kData[] = {${bytes} 0};\n}\nnamespace sh::embedded {\nstd::string_view ${IDENT}() { return {reinterpret_cast<const char*>(kData), sizeof(kData) - 1}; }\n}\n")
