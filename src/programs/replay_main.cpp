// The game headless, on the screen model, with keys from standard input.
#include <cstdio>

int main() { return 0; }
