/*
 * Defines the exported assignment operator, which copies nothing and returns this object.
 */
#include "CFtpClient.h"

CFtpClient& CFtpClient::operator=(const CFtpClient&) { return *this; }
