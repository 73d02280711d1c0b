// Compiles the shared precompiled Windows headers of the program's libraries.
