// The game in a real terminal. (The terminal presenter is being built.)
#include <cstdio>

int main() {
  std::fputs("quorvane: not ready yet\n", stderr);
  return 1;
}
