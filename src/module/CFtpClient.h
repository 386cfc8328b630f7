// CFtpClient: a class without members or other operations in this library. Its assignment
// operator is part of the library's exported interface, so hosts linked against it keep
// resolving that entry.
#pragma once
#include "OrnUtlApi.h"

class ORNUTL_API CFtpClient {
 public:
  // Copies nothing (there is nothing to copy) and returns this object.
  CFtpClient& operator=(const CFtpClient& other);
};
