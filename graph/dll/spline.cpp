// The interpolating cubic spline through n points, with a second derivative, a first derivative or a
// first derivative estimated from the end points as the condition at each end. The three columns of the
// coefficient matrix hold in turn the equations, the elimination and the result, so nothing is allocated.
// Every named intermediate is a float; each expression between them is formed in long double.
#include "curve_internal.h"

namespace zepdll {

namespace {

// The slope at x(m) of the polynomial through the points first .. last (one-based), m among them.
float endslope(const float* x, const float* y, int first, int last, int m) {
    auto X = [x](int i) -> long double { return x[i - 1]; };
    float sum = 0;  // the terms of the other points
    float self = 0; // the factor of y(m)
    for (int k = first; k <= last; ++k) {
        if (k == m) continue;
        float a = 1;
        for (int j = first; j <= last; ++j)
            if (j != m && j != k) a = float(a * (X(m) - X(j)) / (X(k) - X(j)));
        sum = float(sum + y[k - 1] * static_cast<long double>(a) / (X(k) - X(m)));
        self = float(self - 1.0L / (X(k) - X(m)));
    }
    return float(sum + y[m - 1] * static_cast<long double>(self));
}

} // namespace

int16_t splc(const float* x, int16_t val_n, const float* y, const float* df, const int16_t* iopt, float* c,
             int16_t val_nc, int16_t* ier) {
    const int n = val_n;
    const int nc = val_nc;
    auto X = [x](int i) -> long double { return x[i - 1]; };
    auto Y = [y](int i) -> long double { return y[i - 1]; };
    auto C = [c, nc](int i, int j) -> float& { return c[(i - 1) + (j - 1) * nc]; };

    if (n < 2 || nc < n - 1 || iopt[0] < 1 || iopt[0] > 3 || iopt[1] < 1 || iopt[1] > 3) {
        *ier = 2;
        errormessage("SUBR. SPLC) invalid argument.");
        return 0;
    }
    for (int i = 1; i <= n - 1; ++i) {
        // Written so that an X that is no number also fails.
        if (!(X(i) < X(i + 1))) {
            *ier = 1;
            errormessage("(SUBR. SPLC) X SHOULD SATISFY UPWARD ORDER.");
            return 0;
        }
    }
    *ier = 0;

    // Each end: 2 M(end) + ec(odd) M(neighbour) = ec(even).
    float ec[4];
    for (int e = 0; e < 2; ++e) {
        float& e1 = ec[2 * e];
        float& e2 = ec[2 * e + 1];
        if (iopt[e] == 1) {
            e1 = 0;
            e2 = float(2.0L * df[e]);
            continue;
        }
        float d;
        if (iopt[e] == 2)
            d = df[e];
        else if (e == 0)
            d = endslope(x, y, 1, n < 4 ? n : 4, 1);
        else
            d = endslope(x, y, n - 3 > 1 ? n - 3 : 1, n, n);
        const float h = e == 0 ? float(X(2) - X(1)) : float(X(n) - X(n - 1));
        const float hy = e == 0 ? float(Y(2) - Y(1)) : float(Y(n) - Y(n - 1));
        e1 = 1;
        const long double rhs = (static_cast<long double>(hy) / h - d) * 6 / h;
        e2 = float(e == 0 ? rhs : -rhs);
    }

    // Interior: mu(i) M(i-1) + 2 M(i) + lambda(i) M(i+1) = r(i), with lambda, mu, r in columns 1 to 3.
    for (int i = 2; i <= n - 1; ++i) {
        const float h1 = float(X(i) - X(i - 1));
        const float h2 = float(X(i + 1) - X(i));
        const float hh = float(static_cast<long double>(h1) + h2);
        C(i, 1) = float(static_cast<long double>(h2) / hh);
        C(i, 2) = float(1.0L - C(i, 1));
        C(i, 3) = float(((Y(i + 1) - Y(i)) / h2 - (Y(i) - Y(i - 1)) / h1) * 6 / hh);
    }

    // Forward elimination: M(i) = P(i) M(i+1) + Q(i), P in column 1, Q in column 2.
    C(1, 1) = float(-ec[0] * 0.5L);
    C(1, 2) = float(ec[1] * 0.5L);
    for (int k = 2; k <= n - 1; ++k) {
        const float lambda = C(k, 1), mu = C(k, 2), r = C(k, 3);
        const float piv = float(static_cast<long double>(mu) * C(k - 1, 1) + 2);
        C(k, 1) = float(-static_cast<long double>(lambda) / piv);
        C(k, 2) = float((r - static_cast<long double>(mu) * C(k - 1, 2)) / piv);
    }

    float mnext = float((ec[3] - static_cast<long double>(ec[2]) * C(n - 1, 2)) /
                        (static_cast<long double>(ec[2]) * C(n - 1, 1) + 2));
    for (int k = n - 1; k >= 1; --k) {
        const float m = float(static_cast<long double>(C(k, 1)) * mnext + C(k, 2));
        const float h = float(X(k + 1) - X(k));
        C(k, 3) = float((static_cast<long double>(mnext) - m) / (6.0L * h));
        C(k, 2) = float(m * 0.5L);
        C(k, 1) = float((Y(k + 1) - Y(k)) / h -
                        (static_cast<long double>(C(k, 2)) + C(k, 3) * static_cast<long double>(h)) * h);
        mnext = m;
    }
    return 0;
}

} // namespace zepdll
