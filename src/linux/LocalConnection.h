#pragma once
#include <QString>
#include <string>

namespace zandrel {

// The asking side of the local socket for an asker that must not wait (the
// event loop watches the connection for the answer).

// A non-blocking connection to the program of this user listening at
// `address`, made without waiting: -1 when none of this user listens there
// or it takes no more connections now.
int ConnectWithoutWaiting(const QString& address);
// Sends the whole line on such a connection; false when it does not fit in
// what the connection takes at once, or the other end went.
bool SendLocalLine(int socket, const std::string& line);

}  // namespace zandrel
