// CSortStringArray: a string array that sorts itself in ascending order without regard to
// case, keeping equal strings in the order they were added.
//
// Not done: nothing.
#pragma once
#include "OrnUtlApi.h"
#include <afxcoll.h>

class ORNUTL_API CSortStringArray : public CStringArray {
 public:
  // Sorts the whole array: the order that repeated CompareAndSwap passes over every
  // position would give, reached in n log n comparisons so that a folder of ten thousand
  // names sorts at once.
  void Sort();

  // Swaps elements nPos and nPos + 1 when the first is greater without regard to case;
  // TRUE when it swapped. Positions outside the array swap nothing.
  BOOL CompareAndSwap(int nPos);
};
