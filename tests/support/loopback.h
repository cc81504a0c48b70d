// Whether the sockets of this process still have bytes on their way to each other. The practice
// shop answers on loopback in the same thread as the terminal, so once these have landed and the
// event loop is quiet, nothing more happens until the clock moves. A loaded machine may take its
// time to deliver them; a test that runs its clock on only then waits on the event, not on a guess
// at how long delivery takes.
#pragma once

namespace vanu::test {

/// True while a TCP socket of this process is still connecting, has sent bytes that the other end
/// has not yet received or has received bytes not yet read, or a listening one has connections to
/// accept.
[[nodiscard]] bool socketsInTransit();

/// Handles events until nothing is left to handle and nothing is on its way: no socket in transit,
/// no request that Qt's network thread has yet to send, and no other thread of the process
/// running. Gives whether any event was handled. Throws when the sockets never go quiet.
bool settleSockets();

} // namespace vanu::test
