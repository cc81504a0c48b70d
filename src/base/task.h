// The coroutine type of the whole program.
#pragma once

#include <QCoro/QCoroTask>

namespace vanu {

/// Starts at once and must be either awaited or handed to TaskOwner::launch. Parameters are taken
/// by value. `co_return member;` moves from a non-const member: return a copy, `T(member)`.
template <typename T = void>
using Task = QCoro::Task<T>;

/// Thrown out of every pending wait when the program shuts down, so that tasks unwind while their
/// objects still exist. It is no std::exception: ordinary handlers must not swallow it.
struct Cancelled {};

} // namespace vanu
