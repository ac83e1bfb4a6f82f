#!/usr/bin/env python3
"""Laboratory standard series and their least-squares logistic minima.

Run by hand (python3 logistic_series.py > data/logistic_series.txt); the
test reads the file it writes. Nothing here uses the library under test.

The series are drawn from a fixed seed: 2-, 3-, 5- and 10-fold dilutions of
5 to 10 standards, read once to three times, rising and falling, with 1-5 %
noise on readings of four decimals. Their responses follow five-parameter
curves whose inflection lies inside the series.

For every series, every weighting (unit, 1/|y|, 1/y²) and both logistic forms
the reference minimum comes from Levenberg-Marquardt with analytic Jacobians,
started from a grid of slopes, inflections (every standard's concentration and
their geometric middle) and asymmetries, keeping the lowest objective. A
series is kept only when each of its minima is a sound one: reached from
several starts, with finite coefficients near the data; the others are drawn
again. The file gives, per series and fit, the weighted objective at the
minimum, the coefficients and the concentrations that the curve gives for
the mean reading of each standard (nan where the curve has none).
"""
import math
import random
import sys
from multiprocessing import Pool

SEED = 20261229
SERIES = 120
FOLDS = (2, 3, 5, 10)
MODES = (0, 1, 2)  # Unit, InverseY, InverseYSquared


def weight(mode, y):
    if mode == 0 or y == 0:
        return 1.0
    return 1.0 / abs(y) if mode == 1 else 1.0 / (y * y)


def curve(p, x):
    a, b, c, d = p[:4]
    g = p[4] if len(p) == 5 else 1.0
    u = (x / c) ** b
    return d + (a - d) / (u + 1.0) ** g


def inverse(p, y):
    a, b, c, d = p[:4]
    g = p[4] if len(p) == 5 else 1.0
    try:
        base = ((a - d) / (y - d)) ** (1.0 / g) - 1.0
        if isinstance(base, complex) or base <= 0:
            return math.nan
        return c * base ** (1.0 / b)
    except (ZeroDivisionError, OverflowError, ValueError):
        return math.nan


def gradient(p, x):
    """df/dp at x, with s = 1/(u+1) and q = s^g."""
    a, b, c, d = p[:4]
    g = p[4] if len(p) == 5 else 1.0
    u = (x / c) ** b
    s = 1.0 / (u + 1.0)
    q = s ** g
    row = [q, 0.0, 0.0, 1.0 - q]
    if x > 0 and q > 0:
        common = (a - d) * g * q * (1.0 - s)
        row[1] = -common * math.log(x / c)
        row[2] = common * b / c
    if len(p) == 5:
        row.append((a - d) * q * math.log(s) if q > 0 else 0.0)
    return row


def objective(p, xs, ys, ws):
    if p[2] <= 0 or (len(p) == 5 and p[4] <= 0) or p[0] > p[3]:
        return math.inf
    try:
        total = 0.0
        for x, y, w in zip(xs, ys, ws):
            r = y - curve(p, x)
            if isinstance(r, complex):
                return math.inf
            total += w * r * r
        return total if math.isfinite(total) else math.inf
    except (OverflowError, ZeroDivisionError, ValueError):
        return math.inf


def solve(a, b):
    n = len(b)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for i in range(n):
        p = max(range(i, n), key=lambda r: abs(m[r][i]))
        if m[p][i] == 0:
            return None
        m[i], m[p] = m[p], m[i]
        for r in range(i + 1, n):
            f = m[r][i] / m[i][i]
            for k in range(i, n + 1):
                m[r][k] -= f * m[i][k]
    out = [0.0] * n
    for i in reversed(range(n)):
        out[i] = (m[i][n] - sum(m[i][k] * out[k] for k in range(i + 1, n))) / m[i][i]
    return out


def levenberg_marquardt(p, xs, ys, ws, iterations=400):
    current = objective(p, xs, ys, ws)
    if not math.isfinite(current):
        return p, math.inf
    lam = 1e-3
    n = len(p)
    for _ in range(iterations):
        try:
            rows = [gradient(p, x) for x in xs]
        except (OverflowError, ZeroDivisionError, ValueError):
            break
        res = [y - curve(p, x) for x, y in zip(xs, ys)]
        A = [[sum(w * r[i] * r[j] for r, w in zip(rows, ws)) for j in range(n)] for i in range(n)]
        g = [sum(w * r[i] * e for r, w, e in zip(rows, ws, res)) for i in range(n)]
        improved = False
        while lam < 1e20:
            M = [[A[i][j] + (lam * A[i][i] if i == j else 0.0) for j in range(n)] for i in range(n)]
            step = solve(M, g)
            if step is None or not all(math.isfinite(s) for s in step):
                lam *= 10
                continue
            trial = [p[i] + step[i] for i in range(n)]
            value = objective(trial, xs, ys, ws)
            if value < current:
                gain = current - value
                p, current = trial, value
                lam = max(lam / 10, 1e-15)
                improved = True
                break
            lam *= 10
        if not improved or gain <= 1e-16 * current:
            break
    return p, current


def starts(xs, ys, five):
    lo, hi = min(ys), max(ys)
    span = hi - lo
    concentrations = sorted(set(xs))
    middle = math.exp(sum(math.log(x) for x in concentrations) / len(concentrations))
    for c in concentrations + [middle]:
        for b in (-2.0, -1.0, -0.5, 0.5, 1.0, 2.0):
            for g in ((0.5, 1.0, 2.0) if five else (None,)):
                p = [lo - 0.05 * span, b, c, hi + 0.05 * span]
                if five:
                    p.append(g)
                yield p


def reference_minimum(xs, ys, mode, five):
    ws = [weight(mode, y) for y in ys]
    found = []
    for start in starts(xs, ys, five):
        p, value = levenberg_marquardt(start, xs, ys, ws)
        if math.isfinite(value):
            found.append((value, p))
    found.sort(key=lambda item: item[0])
    best_value, best = found[0]
    # Polish the best once more, then count the starts that reached it.
    best, best_value = levenberg_marquardt(best, xs, ys, ws, iterations=2000)
    reached = sum(1 for value, _ in found if value <= best_value * (1 + 1e-7))
    return best_value, best, reached


def sound(p, reached, xs, ys):
    lo, hi = min(ys), max(ys)
    span = hi - lo
    a, b, c, d = p[:4]
    if reached < 3:
        return False
    if not (lo - 2 * span < a and d < hi + 2 * span):
        return False
    if not (0.05 < abs(b) < 20 and min(xs) / 1e3 < c < max(xs) * 1e3):
        return False
    return len(p) == 4 or 0.02 < p[4] < 50


def draw(rng, index):
    fold = FOLDS[index % len(FOLDS)]
    count = rng.randint(5, 10)
    replicates = rng.randint(1, 3)
    rising = rng.random() < 0.5
    noise = rng.uniform(0.01, 0.05)
    top = 10 ** rng.uniform(-2, 3)
    concentrations = [top / fold ** k for k in reversed(range(count))]
    middle = math.exp(sum(math.log(x) for x in concentrations) / count)
    slope = rng.uniform(0.7, 1.8)
    truth = [rng.uniform(0.03, 0.15), slope if rising else -slope,
             middle * fold ** rng.uniform(-1.0, 1.0), rng.uniform(1.5, 3.5), rng.uniform(0.7, 1.5)]
    xs, ys = [], []
    for x in concentrations:
        for _ in range(replicates):
            xs.append(float(f"{x:.6g}"))
            ys.append(round(curve(truth, x) * (1 + rng.gauss(0, noise)), 4))
    return dict(fold=fold, count=count, replicates=replicates, rising=rising, noise=noise, xs=xs, ys=ys)


def evaluate(series):
    xs, ys = series["xs"], series["ys"]
    fits = []
    for five in (False, True):
        for mode in MODES:
            value, p, reached = reference_minimum(xs, ys, mode, five)
            if not sound(p, reached, xs, ys):
                return None
            backfit = []
            for x in sorted(set(xs)):
                readings = [y for xi, y in zip(xs, ys) if xi == x]
                backfit.append(inverse(p, sum(readings) / len(readings)))
            fits.append((5 if five else 4, mode, value, p, backfit))
    return fits


def main():
    rng = random.Random(SEED)
    candidates = [draw(rng, i) for i in range(3 * SERIES)]
    kept = []
    with Pool(3) as pool:
        for series, fits in zip(candidates, pool.imap(evaluate, candidates)):
            if fits is not None:
                kept.append((series, fits))
            if len(kept) == SERIES:
                pool.terminate()
                break
    out = sys.stdout
    out.write("# Laboratory standard series with least-squares logistic minima, written by\n")
    out.write("# logistic_series.py. Per series: its points (concentration reading), then per\n")
    out.write("# fit: parameters (4 or 5) weight mode (0 unit, 1 1/|y|, 2 1/y^2), weighted\n")
    out.write("# objective, coefficients, and the concentrations of each standard's mean reading.\n")
    for number, (series, fits) in enumerate(kept):
        out.write(f"series {number} fold {series['fold']} standards {series['count']} "
                  f"replicates {series['replicates']} {'rising' if series['rising'] else 'falling'} "
                  f"noise {series['noise'] * 100:.1f}\n")
        for x, y in zip(series["xs"], series["ys"]):
            out.write(f"point {x!r} {y!r}\n")
        for parameters, mode, value, p, backfit in fits:
            out.write(f"fit {parameters} {mode} {value!r} " + " ".join(repr(v) for v in p) + "\n")
            out.write("backfit " + " ".join(repr(v) for v in backfit) + "\n")
        out.write("end\n")


if __name__ == "__main__":
    main()
