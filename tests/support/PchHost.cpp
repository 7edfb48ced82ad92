// Compiles the shared precompiled test header (see CMakeLists.txt); holds no code.
