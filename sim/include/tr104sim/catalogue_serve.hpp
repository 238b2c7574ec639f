// The simulated voice process's answers to the plain record-field rows of a
// family's catalogue. Every kinds::Field row of the catalogue (the sip, h248
// and common members of tr104::rows::<name>) is answered from records kept per
// get command (per line, index 1 and 2, or one for the whole gateway at index
// 0): a get command replies the stored record of the request's line, a set
// command copies the row's member, and only it, into the records of the row's
// get command. Rows that share a set command are told
// apart by their preset: a row applies only when the request carries its
// preset value. A request for line 0 of a per-line record reads line 1 and
// writes both lines; a line above 2 is not answered.
//
// Handlers that are not one field of a stored record are written by the family
// after serve(): a later registration of a command replaces this one.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "tr104/kinds/field.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace detail {

template <class T>
struct IsField : std::false_type {};
template <auto Member, class C, class P>
struct IsField<tr104::kinds::Field<Member, C, P>> : std::true_type {};

}  // namespace detail

// Whether a row member is a plain record field that a server can answer.
template <class T>
inline constexpr bool kIsFieldRow = detail::IsField<std::remove_cvref_t<T>>::value;

// The catalogue's rows as a type list: CatalogueServer::serve<TR104_CATALOGUE_X(TR104SIM_ROW) void>().
#define TR104SIM_ROW(name, ...) ::tr104::rows::name,

inline constexpr std::uint32_t kServedLines = 2;

// The records of one get command (or of a set command without a get), by line.
template <class Rec>
using LineRecords = std::array<Rec, kServedLines + 1>;

// CatalogueServer server(store) keeps the records itself, one array per get command. A family
// that keeps them by record type names its arrays instead,
//   CatalogueServer<RecA, RecB> server(store, owner, &a, &b);
// then only rows of those records are served, each from the one array of its record type.
template <class... Recs>
class CatalogueServer {
public:
    explicit CatalogueServer(Store& store) : store_(store) {}
    // records: per record type an array of kServedLines + 1 records; owner keeps them alive for as
    // long as the store's handlers live.
    CatalogueServer(Store& store, std::shared_ptr<const void> owner, Recs (*... records)[kServedLines + 1])
        requires(sizeof...(Recs) > 0)
        : store_(store), owner_(std::move(owner)), typed_(records...) {}

    // Serves the rows of the given rows structs (a trailing void is ignored).
    template <class... Rows>
    void serve() {
        (serveRows<Rows>(), ...);
    }

    // The stored records of a get command (a set-only row: of its set command), zero-filled when
    // first asked for; a family sets its starting values here.
    template <class Rec>
    LineRecords<Rec>& records(std::uint32_t cmd) {
        Kept& kept = kept_[cmd];
        if (kept.data == nullptr) {
            auto owned = std::make_shared<LineRecords<Rec>>();
            std::memset(owned->data(), 0, sizeof(LineRecords<Rec>));
            kept = {owned, owned.get(), &kTypeTag<Rec>};
        }
        if (kept.type != &kTypeTag<Rec>) throw std::logic_error("two records of different types share a command");
        return *static_cast<LineRecords<Rec>*>(kept.data);
    }

    // Keeps the records of a command in an array that other handlers answer from too (the store's
    // SIP line records); call it before serve().
    template <class Rec>
    void keepIn(std::uint32_t cmd, Rec (*records)[kServedLines + 1]) {
        static_assert(sizeof(LineRecords<Rec>) == sizeof(Rec[kServedLines + 1]));
        kept_[cmd] = {nullptr, records, &kTypeTag<Rec>};
    }

private:
    template <class T>
    static inline const char kTypeTag = 0;

    struct Kept {
        std::shared_ptr<const void> owner;
        void* data = nullptr;
        const char* type = nullptr;
    };

    template <class Rows>
    void serveRows() {
        if constexpr (!std::is_void_v<Rows>) {
            // A row of another kind is not touched: it may name the library's own globals.
            if constexpr (requires { Rows::sip; })
                if constexpr (kIsFieldRow<decltype(Rows::sip)>) serveField(Rows::sip);
            if constexpr (requires { Rows::h248; })
                if constexpr (kIsFieldRow<decltype(Rows::h248)>) serveField(Rows::h248);
            if constexpr (requires { Rows::common; })
                if constexpr (kIsFieldRow<decltype(Rows::common)>) serveField(Rows::common);
        }
    }

    // The stored records a request is for: one index, or both lines (a set of line 0). Empty when
    // the request is not answered.
    template <class Rec, class Row>
    static std::vector<std::uint32_t> linesOf(const Row& row, const Rec& request, bool isSet) {
        if (!row.lines.read || !row.lines.carried) return {0};
        const std::uint32_t line = tr104::param::RecordLine<Rec>::get(request);
        if (line == 0) {
            if (!isSet) return {1};
            std::vector<std::uint32_t> all;
            for (std::uint32_t l = 1; l <= kServedLines; ++l) all.push_back(l);
            return all;
        }
        if (line > kServedLines) return {};
        return {line};
    }

    template <class Row>
    void serveField(const Row& row) {
        using Rec = typename Row::Record;
        if constexpr (sizeof...(Recs) == 0) {
            const std::uint32_t key = row.cmd.get != 0 ? row.cmd.get : row.cmd.set;
            LineRecords<Rec>* stored = &records<Rec>(key);  // made first: its owner is kept with it
            serveFrom(row, stored, kept_[key].owner);
        } else if constexpr ((std::is_same_v<Rec, Recs> || ...)) {
            serveFrom(row, reinterpret_cast<LineRecords<Rec>*>(std::get<Rec(*)[kServedLines + 1]>(typed_)), owner_);
        }
    }

    template <class Row, class Rec = typename Row::Record>
    void serveFrom(const Row& row, LineRecords<Rec>* stored, std::shared_ptr<const void> owner) {
        if (row.cmd.get != 0) {
            store_.on(row.cmd.get, [row, stored, owner](const Request& req, Reply& reply) {
                const auto lines = linesOf(row, req.record<Rec>(), false);
                if (lines.empty()) return false;
                reply.set((*stored)[lines.front()]);
                return true;
            });
        }
        if (row.cmd.set == 0) return;
        auto& appliers = setters_[row.cmd.set];
        if (!appliers) {
            appliers = std::make_shared<std::vector<Applier>>();
            store_.on(row.cmd.set, [appliers](const Request& req, Reply&) {
                bool answered = false;
                for (const Applier& apply : *appliers) answered = apply(req) || answered;
                return answered;
            });
        }
        appliers->push_back([row, stored, owner](const Request& req) {
            const Rec in = req.record<Rec>();
            const auto lines = linesOf(row, in, true);
            if (lines.empty()) return false;
            if constexpr (requires { decltype(row.preset)::kMember; }) {
                constexpr auto preset = decltype(row.preset)::kMember;
                if (static_cast<std::uint32_t>(in.*preset) != row.preset.value) return true;
            }
            for (const std::uint32_t line : lines) copyMember<Row::kMember>((*stored)[line], in);
            return true;
        });
    }

    template <auto Member, class Rec>
    static void copyMember(Rec& stored, const Rec& in) {
        using F = typename tr104::kinds::MemberOf<Member>::Type;
        if constexpr (std::is_array_v<F>)
            std::memcpy(stored.*Member, in.*Member, sizeof(F));
        else
            stored.*Member = in.*Member;
    }

    using Applier = std::function<bool(const Request&)>;

    Store& store_;
    std::shared_ptr<const void> owner_;
    std::tuple<Recs (*)[kServedLines + 1]...> typed_;
    std::map<std::uint32_t, Kept> kept_;
    std::map<std::uint32_t, std::shared_ptr<std::vector<Applier>>> setters_;
};

}  // namespace tr104sim
