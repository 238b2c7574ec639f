// The simulated voice process's answers to the plain record-field rows of a
// family's catalogue. Every row of a record-field kind (the shared
// kinds::Field, the H.248 gateway's GatewayField and the voice WAN's secret
// text; the sip, h248 and common members of tr104::rows::<name>) is answered
// from records kept per get command (per line, index 1 and 2, or one for the
// whole gateway at index 0): a get command replies the stored record of the
// request's line, a set command copies the row's member, and only it, into the
// records of the row's get command. A request for line 0 of a per-line record
// reads line 1 and writes both lines; a line above 2 is not answered.
//
// Rows that share a set command are told apart by what the request carries:
// a Field row applies only when the request carries its preset value, except
// where the preset is the 32-bit ulMask word of a record whose sets name their
// fields by its bits (the DHCP options and the PPPoE account): there it
// applies when that mask has the preset's bit, and a secret text when it has
// the text's bit. A gateway row of a masked record applies only when the
// request's change mask names the row's bit, of a record without a mask on
// every set. Either way a mask naming several bits changes several members.
// A gateway record with a selector names the controller meant: a set changes
// the rows of the selector it carries, a get replies with that selector, and a
// selector that no row of the command names is not answered.
//
// Handlers that are not one field of a stored record are written by the family
// after serve(): a later registration of a command replaces this one, and
// alsoOnSet() adds a step of its own to a set command the rows serve.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

#include "tr104/kinds/field.hpp"
#include "tr104/params/h248/kinds.hpp"
#include "tr104/params/network/secret.hpp"
#include "tr104sim/store.hpp"

namespace tr104sim {

namespace detail {

template <class T>
struct IsField : std::false_type {};
template <auto Member, class C, class P>
struct IsField<tr104::kinds::Field<Member, C, P>> : std::true_type {};

template <class T>
struct IsGatewayField : std::false_type {};
template <auto Member, class C>
struct IsGatewayField<tr104::h248::GatewayField<Member, C>> : std::true_type {};

template <class T>
struct IsSecret : std::false_type {};
template <class Rec, std::size_t N>
struct IsSecret<tr104::network::SecretText<Rec, N>> : std::true_type {};

}  // namespace detail

// A record whose sets name the fields they change by bits of its 32-bit mask word.
template <class Rec>
concept BitMasked = requires(Rec r) {
    { r.ulMask } -> std::same_as<std::uint32_t&>;
};

// Whether a row member is a secret text (its member, mask bit and commands are values of the row).
template <class T>
inline constexpr bool kIsSecretRow = detail::IsSecret<std::remove_cvref_t<T>>::value;

// Whether a row member is a gateway record's field (masks of 16 bits, a selector where the record has one).
template <class T>
inline constexpr bool kIsGatewayRow = detail::IsGatewayField<std::remove_cvref_t<T>>::value;

// Whether a row member is a plain record field that a server can answer.
template <class T>
inline constexpr bool kIsFieldRow = detail::IsField<std::remove_cvref_t<T>>::value || kIsGatewayRow<T>;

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

    // Adds a family's own step to a set command: it sees every request of the command after the
    // rows' steps, and the request is answered when any step answers it.
    void alsoOnSet(std::uint32_t cmd, std::function<bool(const Request&)> step) {
        appliersOf(cmd).push_back(std::move(step));
    }

private:
    template <class T>
    static inline const char kTypeTag = 0;

    using Applier = std::function<bool(const Request&)>;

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
            if constexpr (requires { Rows::common; }) {
                if constexpr (kIsFieldRow<decltype(Rows::common)>) serveField(Rows::common);
                if constexpr (kIsSecretRow<decltype(Rows::common)>) serveField(kSecretField<Rows::common>);
            }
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

    // Calls serve(stored, owner) with the records that rows of Rec are answered from: those kept for
    // the command key, or the family's array of Rec (none: a record the family does not keep).
    template <class Rec, class Serve>
    void withRecords(std::uint32_t key, Serve serve) {
        if constexpr (sizeof...(Recs) == 0) {
            LineRecords<Rec>* stored = &records<Rec>(key);  // made first: its owner is kept with it
            serve(stored, kept_[key].owner);
        } else if constexpr ((std::is_same_v<Rec, Recs> || ...)) {
            serve(reinterpret_cast<LineRecords<Rec>*>(std::get<Rec(*)[kServedLines + 1]>(typed_)), owner_);
        }
    }

    // A secret text is served as the Field row of its member would be: a member of a record for the
    // whole gateway that a set names by its bit of the mask word.
    template <const auto& Secret>
    static constexpr tr104::kinds::Field<Secret.member, tr104::kinds::Text, tr104::kinds::Preset<Secret.mask>>
        kSecretField{nullptr, tr104::kinds::kNoLine, {Secret.getCmd, Secret.setCmd}, {}, {}, {Secret.maskBit}};

    template <class Row>
    void serveField(const Row& row) {
        withRecords<typename Row::Record>(row.cmd.get != 0 ? row.cmd.get : row.cmd.set,
                                          [&](auto* stored, const auto& owner) { serveFrom(row, stored, owner); });
    }

    // A gateway record's selector (none: every request is for the record's one set of members).
    template <class Rec>
    static constexpr bool kSelected = tr104::h248::Selected<Rec>;

    // Whether a set request is for the row at all: a selected record's request for another
    // controller is not.
    template <class Row, class Rec>
    static bool addressed(const Row& row, const Rec& in) {
        if constexpr (kIsGatewayRow<Row> && kSelected<Rec>) return in.nSelector == row.selector;
        return true;
    }

    // Whether a set request for the row carries its member: its preset value, or its mask bit.
    template <class Row, class Rec>
    static bool carries(const Row& row, const Rec& in) {
        if constexpr (kIsGatewayRow<Row>) {
            if constexpr (tr104::h248::Masked<Rec>) return (in.usMask & row.mask) != 0;
            return true;
        } else if constexpr (requires { decltype(row.preset)::kMember; }) {
            constexpr auto preset = decltype(row.preset)::kMember;
            if constexpr (BitMasked<Rec>)
                if constexpr (preset == &Rec::ulMask) return (in.ulMask & row.preset.value) != 0;
            return static_cast<std::uint32_t>(in.*preset) == row.preset.value;
        } else {
            return true;
        }
    }

    // The selectors that the rows of a selected record's get command name, shared by its handlers.
    std::shared_ptr<std::set<std::uint32_t>> selectorsOf(std::uint32_t cmd, std::uint32_t selector) {
        auto& known = selectors_[cmd];
        if (!known) known = std::make_shared<std::set<std::uint32_t>>();
        known->insert(selector);
        return known;
    }

    std::vector<Applier>& appliersOf(std::uint32_t cmd) {
        auto& appliers = setters_[cmd];
        if (!appliers) {
            appliers = std::make_shared<std::vector<Applier>>();
            store_.on(cmd, [appliers](const Request& req, Reply&) {
                bool answered = false;
                for (const Applier& apply : *appliers) answered = apply(req) || answered;
                return answered;
            });
        }
        return *appliers;
    }

    template <class Row, class Rec = typename Row::Record>
    void serveFrom(const Row& row, LineRecords<Rec>* stored, std::shared_ptr<const void> owner) {
        if (row.cmd.get != 0) {
            std::shared_ptr<const std::set<std::uint32_t>> known;
            if constexpr (kIsGatewayRow<Row> && kSelected<Rec>) known = selectorsOf(row.cmd.get, row.selector);
            store_.on(row.cmd.get, [row, stored, owner, known](const Request& req, Reply& reply) {
                const Rec in = req.record<Rec>();
                const auto lines = linesOf(row, in, false);
                if (lines.empty()) return false;
                if constexpr (kIsGatewayRow<Row> && kSelected<Rec>) {
                    if (known->count(in.nSelector) == 0) return false;
                    Rec answer = (*stored)[lines.front()];
                    answer.nSelector = in.nSelector;
                    reply.set(answer);
                } else {
                    reply.set((*stored)[lines.front()]);
                }
                return true;
            });
        }
        if (row.cmd.set == 0) return;
        appliersOf(row.cmd.set).push_back([row, stored, owner](const Request& req) {
            const Rec in = req.record<Rec>();
            const auto lines = linesOf(row, in, true);
            if (lines.empty() || !addressed(row, in)) return false;
            if (!carries(row, in)) return true;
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

    Store& store_;
    std::shared_ptr<const void> owner_;
    std::tuple<Recs (*)[kServedLines + 1]...> typed_;
    std::map<std::uint32_t, Kept> kept_;
    std::map<std::uint32_t, std::shared_ptr<std::vector<Applier>>> setters_;
    std::map<std::uint32_t, std::shared_ptr<std::set<std::uint32_t>>> selectors_;
};

}  // namespace tr104sim
