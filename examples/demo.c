/* One function at its three accuracy levels, and what a warning looks like. */
#include <qzmel.h>
#include <stdio.h>

/* An enumerator is a constant expression in C, so the arrays have a fixed size and x can have an
   initialiser. */
enum { count = 5 };

int main(void) {
    const double x[count] = {-1.0, 0.0, 1.0, 100.0, 1000.0};
    double fast[count], low[count], high[count];

    qzmsExp_64f_A26(x, fast, count);
    qzmsExp_64f_A50(x, low, count);
    /* e^1000 is beyond the range of a double, so the last element raises WarnOverflow. */
    const StatusCode status = qzmsExp_64f_A53(x, high, count);

    const LibVersion* version = qzmelGetLibVersion();
    printf("%s %s\n\n", version->variantName, version->versionText);
    printf("%6s %24s %24s %24s\n", "x", "e^x at A26", "at A50", "at A53");
    for (int i = 0; i < count; ++i) {
        printf("%6g %24.17g %24.17g %24.17g\n", x[i], fast[i], low[i], high[i]);
    }
    printf("\nStatus %d%s\n", (int)status, status == WarnOverflow ? ": an element overflowed" : "");
    /* The overflow is expected here, so any other status counts as failure. */
    return status == WarnOverflow ? 0 : 1;
}
