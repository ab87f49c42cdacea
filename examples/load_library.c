/* Loads the DLL at run time by its full path, as a program does that finds it only then. */
#include <qzmel.h>
#include <stdio.h>
#include <windows.h>

typedef StatusCode (*Ln64f)(const double* src, double* dst, int32_t len);

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <full path of qzmel-7.1.dll>\n", argv[0]);
        return 2;
    }
    /* Windows looks for the DLL's own import, qzmcore-7.1.dll, beside the program and on the search
     * path, not beside the DLL, unless told to: without the flag the load fails with error 126. */
    HMODULE library = LoadLibraryExA(argv[1], NULL, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (library == NULL) {
        fprintf(stderr, "cannot load %s: error %lu\n", argv[1], GetLastError());
        return 1;
    }
    /* Through void (*)(void), the cast that says that the type is known to differ. */
    Ln64f ln = (Ln64f)(void (*)(void))GetProcAddress(library, "qzmsLn_64f_A53");
    if (ln == NULL) {
        fprintf(stderr, "no qzmsLn_64f_A53 in %s\n", argv[1]);
        return 1;
    }

    const double x[2] = {0.5, 2.0};
    double y[2];
    const StatusCode status = ln(x, y, 2);
    printf("%g %g\n", y[0], y[1]); /* -0.693147 0.693147 */
    FreeLibrary(library);
    return status == NoError ? 0 : 1;
}
