// A probe of a library's run-time dependencies (LinkCheck.cmake): it links
// every object file of the library and runs nothing.
int main() { return 0; }
