#!/usr/bin/env python3
"""Independent reference values for the fitting tests.

Run once by hand (python3 reference_values.py); the printed numbers are
written into the tests. Nothing here uses the library under test:

- polynomials: the weighted normal equations X^T W X c = X^T W y, solved
  exactly in rational arithmetic (fractions.Fraction), so the values are the
  closed-form weighted least-squares solution rounded once to double;
- logistic curves: Levenberg-Marquardt with analytic Jacobians in 40-digit
  arithmetic (mpmath), iterated until the step is below 1e-30.
"""
from fractions import Fraction as F
import mpmath as mp

mp.mp.dps = 40

# --- polynomial data: a quadratic-ish response with hand-made noise --------
PX = ["0.5", "1", "2", "4", "6", "8", "10"]
PY = ["1.21", "1.48", "2.35", "4.02", "6.61", "9.34", "12.96"]


def weight(mode, y):
    if y == 0 or mode == "Unit":
        return F(1)
    return 1 / abs(y) if mode == "InverseY" else 1 / (y * y)


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for i in range(n):
        p = next(r for r in range(i, n) if m[r][i] != 0)
        m[i], m[p] = m[p], m[i]
        for r in range(n):
            if r != i and m[r][i] != 0:
                f = m[r][i] / m[i][i]
                m[r] = [m[r][k] - f * m[i][k] for k in range(n + 1)]
    return [m[i][n] / m[i][i] for i in range(n)]


def poly_fit(xs, ys, degree, mode, intercept_zero=False):
    powers = range(1, degree + 1) if intercept_zero else range(degree + 1)
    powers = list(powers)
    ws = [weight(mode, y) for y in ys]
    a = [[sum(w * x ** (i + j) for x, w in zip(xs, ws)) for j in powers] for i in powers]
    b = [sum(w * y * x ** i for x, y, w in zip(xs, ys, ws)) for i in powers]
    sol = solve(a, b)
    coef = [F(0)] * (degree + 1)
    for p, c in zip(powers, sol):
        coef[p] = c
    f = lambda x: sum(c * x ** i for i, c in enumerate(coef))
    sse = sum((y - f(x)) ** 2 for x, y in zip(xs, ys))
    mean = sum(ys) / len(ys)
    sst = sum((mean - y) ** 2 for y in ys)
    return coef, sse, 1 - sse / sst


def print_poly():
    xs = [F(v) for v in PX]
    ys = [F(v) for v in PY]
    for degree in (1, 2, 3):
        for mode in ("Unit", "InverseY", "InverseYSquared"):
            coef, sse, r2 = poly_fit(xs, ys, degree, mode)
            print(f"poly deg {degree} {mode}: ascending {[f'{float(c):.17g}' for c in coef]}"
                  f" sse {float(sse):.17g} r2 {float(r2):.17g}")
    # A zero response weighs 1 under both inverse weightings.
    zx = [F(v) for v in ("0", "1", "2", "3")]
    zy = [F(v) for v in ("0", "1.1", "1.9", "3.2")]
    for mode in ("InverseY", "InverseYSquared"):
        coef, sse, r2 = poly_fit(zx, zy, 1, mode)
        print(f"poly deg 1 {mode} with y = 0: {[f'{float(c):.17g}' for c in coef]} sse {float(sse):.17g}")
    coef, sse, r2 = poly_fit(xs, ys, 2, "Unit", intercept_zero=True)
    print(f"poly deg 2 zero intercept: {[f'{float(c):.17g}' for c in coef]} sse {float(sse):.17g}")


# --- logistic data ---------------------------------------------------------
LX = ["0.1", "0.3", "1", "3", "10", "30", "100", "300"]
LY = ["0.112", "0.128", "0.259", "0.571", "1.042", "1.602", "1.838", "1.967"]


def four(p, x):
    a, b, c, d = p
    return d + (a - d) / ((x / c) ** b + 1)


def five(p, x):
    a, b, c, d, g = p
    return d + (a - d) / ((x / c) ** b + 1) ** g


def jacobian(model, p, x):
    # Central differences in 40-digit arithmetic are exact far beyond double.
    h = mp.mpf("1e-15")
    row = []
    for i in range(len(p)):
        up = list(p); up[i] += h
        dn = list(p); dn[i] -= h
        row.append((model(up, x) - model(dn, x)) / (2 * h))
    return row


def levenberg_marquardt(model, p, xs, ys, ws):
    lam = mp.mpf("1e-3")
    def cost(q):
        return sum(w * (y - model(q, x)) ** 2 for x, y, w in zip(xs, ys, ws))
    current = cost(p)
    for _ in range(2000):
        J = [jacobian(model, p, x) for x in xs]
        r = [y - model(p, x) for x, y in zip(xs, ys)]
        n = len(p)
        A = mp.matrix(n, n)
        g = mp.matrix(n, 1)
        for k in range(len(xs)):
            for i in range(n):
                g[i] += ws[k] * J[k][i] * r[k]
                for j in range(n):
                    A[i, j] += ws[k] * J[k][i] * J[k][j]
        for i in range(n):
            A[i, i] *= (1 + lam)
        step = mp.lu_solve(A, g)
        trial = [p[i] + step[i] for i in range(n)]
        c = cost(trial)
        if c < current:
            p, current, lam = trial, c, lam / 10
            if max(abs(s) for s in step) < mp.mpf("1e-30"):
                break
        else:
            lam *= 10
    return p, current


def print_logistic():
    xs = [mp.mpf(v) for v in LX]
    ys = [mp.mpf(v) for v in LY]
    mean = sum(ys) / len(ys)
    sst = sum((mean - y) ** 2 for y in ys)
    for mode in ("Unit", "InverseYSquared"):
        ws = [mp.mpf(1) if mode == "Unit" else 1 / (y * y) for y in ys]
        p, _ = levenberg_marquardt(four, [mp.mpf(v) for v in ("0.1", "1", "10", "2")], xs, ys, ws)
        sse = sum((y - four(p, x)) ** 2 for x, y in zip(xs, ys))
        ic50 = p[2] * ((p[0] - p[3]) / ((p[0] + p[3]) / 2 - p[3]) - 1) ** (1 / p[1])
        print(f"4pl {mode}: {[mp.nstr(v, 17) for v in p]} sse {mp.nstr(sse, 17)}"
              f" r2 {mp.nstr(1 - sse / sst, 17)} ic50 {mp.nstr(ic50, 17)}")
    ws = [mp.mpf(1)] * len(xs)
    p, sse = levenberg_marquardt(five, [mp.mpf(v) for v in ("0.1", "1", "10", "2", "1")], xs, ys, ws)
    print(f"5pl Unit: {[mp.nstr(v, 17) for v in p]} sse {mp.nstr(sse, 17)}")
    print("5pl curve at samples:", [mp.nstr(five(p, x), 17) for x in xs])


print_poly()
print_logistic()
