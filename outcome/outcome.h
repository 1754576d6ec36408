// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>
#include <variant>

// The user cancelled the work: neither a value nor a problem, and nothing to tell the user.
struct Cancelled
{
    friend bool operator==(Cancelled, Cancelled) = default;
};

// The value of work that gives nothing but the fact that it was done (a file saved).
struct Done
{
    friend bool operator==(Done, Done) = default;
};

// The problem of work that cannot fail, only be cancelled (copying lines).
struct NoProblem
{
    friend bool operator==(NoProblem, NoProblem) = default;
};

// What work that can fail gives: its value, the reason it failed (an enum or a struct, worded
// once by a messageOf()), or that the user cancelled it. The program's one shape for "it failed",
// from reading a field to saving a file.
template<typename Value, typename Problem>
class [[nodiscard]] Outcome
{
public:
    Outcome(Value value)
        : m_state(std::in_place_index<0>, std::move(value))
    {
    }
    Outcome(Problem problem)
        : m_state(std::in_place_index<1>, std::move(problem))
    {
    }
    Outcome(Cancelled)
        : m_state(std::in_place_index<2>)
    {
    }

    bool hasValue() const { return m_state.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    bool wasCancelled() const { return m_state.index() == 2; }

    // The problem, or null when there is none: the work was done, or cancelled.
    const Problem *problem() const { return std::get_if<1>(&m_state); }

    // The value; only when hasValue().
    const Value &value() const & { return std::get<0>(m_state); }
    Value &value() & { return std::get<0>(m_state); }
    Value &&value() && { return std::get<0>(std::move(m_state)); }
    const Value &operator*() const & { return value(); }
    Value &operator*() & { return value(); }
    Value &&operator*() && { return std::move(*this).value(); }
    const Value *operator->() const { return &value(); }
    Value *operator->() { return &value(); }

    friend bool operator==(const Outcome &, const Outcome &) = default;

private:
    std::variant<Value, Problem, Cancelled> m_state;
};
