// A row answered by a function of its family: for a member that departs from
// every kind (its function, beside its rows, says why), or one whose data lives
// with its own code. The function has the one signature the kinds' run() has:
//   int f(Caller fn, u32 nFlag, V* value, const u32* nLocate) noexcept
#pragma once

#include "tr104/kinds/steps.hpp"

namespace tr104::kinds {

template <auto F>
struct Function {};

template <auto F, class V>
    requires requires(Caller c, param::u32 n, V* v, const param::u32* l) { F(c, n, v, l); }
inline int run(const Function<F>&, Caller fn, param::u32 nFlag, V* value, const param::u32* nLocate) noexcept {
    return F(fn, nFlag, value, nLocate);
}

}  // namespace tr104::kinds
