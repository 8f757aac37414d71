#include <cstdio>

int main() {
    std::puts("zepgraph: the main window is not there yet.");
    return 0;
}
