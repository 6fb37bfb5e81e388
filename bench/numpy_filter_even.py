#!/usr/bin/python3
"""The reference beside `numvex-cli filter --keep EVEN "3:3"`: the full set of 6 out of 49 built with
numpy in lexicographic order, the combinations with three even numbers kept, their count printed."""
from functools import lru_cache

import numpy as np

BALLS = 49


@lru_cache(maxsize=None)
def combinations(k, low):
    """All k-subsets of low..BALLS in lexicographic order, one row each."""
    if k == 0:
        return np.zeros((1, 0), np.uint8)
    parts = []
    for first in range(low, BALLS - k + 2):
        tail = combinations(k - 1, first + 1)
        head = np.full((tail.shape[0], 1), first, np.uint8)
        parts.append(np.hstack((head, tail)))
    return np.vstack(parts)


full = combinations(6, 1)
evens = np.count_nonzero(full % 2 == 0, axis=1)
kept = full[evens == 3]
print("combinations:", len(kept))
