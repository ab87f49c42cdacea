/* A caller built as MSVC builds one: its ABI, its struct layout, an import library made from the
 * .def file, and no MinGW run-time. There is no C run-time either, so the program writes through
 * kernel32 alone. It exits with the number of failed checks. */
#include <qzmel.h>

__declspec(dllimport) void* __stdcall GetStdHandle(unsigned long which);
__declspec(dllimport) int __stdcall WriteFile(void* file, const void* data, unsigned long size,
                                              unsigned long* written, void* overlapped);
__declspec(dllimport) void __stdcall ExitProcess(unsigned code);

int _fltused; /* the MSVC run-time's mark that floating point is in use */

static unsigned failures;

static void say(const char* text) {
    unsigned long size = 0, written;
    while (text[size] != 0) ++size;
    WriteFile(GetStdHandle((unsigned long)-11), text, size, &written, 0);
}

static void check(int passed, const char* what) {
    if (passed) return;
    ++failures;
    say("failed: ");
    say(what);
    say("\n");
}

static int same(const char* a, const char* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}

static double magnitude(double x) { return x < 0 ? -x : x; }

static int near(double x, double expected, double bound) {
    return magnitude(x - expected) <= bound;
}

void start(void) {
    /* The record, field by field, as MSVC lays it out. */
    const LibVersion* version = qzmelGetLibVersion();
    const int variant0 = same(version->cpuCode, "s3");
    check(version->versionMajor == 7 && version->versionMinor == 1 && version->updateLevel == 1,
          "release numbers");
    check(variant0 || same(version->cpuCode, "b3"), "cpuCode");
    check(same(version->variantName, variant0 ? "qzmEL SSSE3 (s3)" : "qzmEL Ovel (b3)"),
          "variantName");
    check(version->versionText[0] == '7' && version->dateText[3] == ' ', "texts");

    /* Doubles in and out, and a warning. */
    const double x[3] = {0.5, 2.0, -1.0};
    double y[3];
    check(qzmsLn_64f_A53(x, y, 3) == WarnDomain, "status of Ln");
    check(y[0] == -y[1] && near(y[1], 0x1.62e42fefa39efp-1, 0x1p-53), "ln 2");
    check(y[2] != y[2], "ln -1 is a NaN");
    check(qzmsLn_64f_A53(x, y, 0) == ErrBadLength && qzmsLn_64f_A53(0, y, 1) == ErrNullPtr,
          "errors");

    /* A float by value, in a vector register. */
    const float base[2] = {4.0f, 9.0f};
    float root[2];
    const StatusCode rootStatus = qzmsPowx_32f_A24(base, 0.5f, root, 2);
    check(rootStatus == NoError && near(root[0], 2, 0x1p-20) && near(root[1], 3, 0x1p-20),
          "Powx on 32f");

    /* An 8-byte struct by value, in an integer register, and a 16-byte one by address. Both times
     * (1 + i)^2 = 2i. */
    const Complex32f z32 = {1.0f, 1.0f}, two32 = {2.0f, 0.0f};
    Complex32f w32;
    const StatusCode status32 = qzmsPowx_32fc_A24(&z32, two32, &w32, 1);
    check(status32 == NoError && near(w32.re, 0, 0x1p-20) && near(w32.im, 2, 0x1p-20),
          "Powx on 32fc");
    const Complex64f z64 = {1.0, 1.0}, two64 = {2.0, 0.0};
    Complex64f w64;
    const StatusCode status64 = qzmsPowx_64fc_A53(&z64, two64, &w64, 1);
    check(status64 == NoError && near(w64.re, 0, 0x1p-50) && near(w64.im, 2, 0x1p-50),
          "Powx on 64fc");

    if (failures == 0) say("an MSVC caller runs\n");
    ExitProcess(failures);
}
