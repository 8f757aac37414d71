#include <cstdio>

int main() {
    std::fputs("zepbatch: not there yet.\n", stderr);
    return 2;
}
