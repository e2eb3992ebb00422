#include <cstdio>

int main() {
    std::puts("Tarnovel");
    return 0;
}
