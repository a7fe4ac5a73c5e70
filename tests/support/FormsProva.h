#pragma once
// The start-up of a test that does not link the shell: FormsEnv creates the
// forms the test names, in the order given, each into its global, and sets
// no shell hook; a picker entry sets the picker of its record type.
#include "common/lists/Scelta.h"

#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <vector>

struct FormProva {
    void (*crea)();
    void (*distruggi)();
};

// A form of the list: a plain construction builds it whole.
template <auto *G> constexpr FormProva Form()
{
    using F = std::remove_pointer_t<std::remove_reference_t<decltype(*G)>>;
    return {[] { *G = new F; },
            [] {
                delete *G;
                *G = nullptr;
            }};
}

// The picker of a record type, opened by its type as start-up sets it.
template <class Picker> constexpr FormProva Scelta()
{
    using R = typename Picker::Record;
    return {[] { SceltaDi<R>() = &ApriScelta<Picker>; }, [] { SceltaDi<R>() = nullptr; }};
}

// The forms of several lists, one list after the other.
inline std::vector<FormProva> Insieme(std::initializer_list<std::vector<FormProva>> liste)
{
    std::vector<FormProva> tutte;
    for (const auto &l : liste)
        tutte.insert(tutte.end(), l.begin(), l.end());
    return tutte;
}

// Defined once in each such test: its forms, in creation order.
extern const std::vector<FormProva> kFormsProva;

// Creates the forms of kFormsProva in order; destroys them in the reverse order.
inline void CreaFormsProva()
{
    for (const FormProva &f : kFormsProva)
        f.crea();
}

inline void DistruggiFormsProva()
{
    for (auto f = std::rbegin(kFormsProva); f != std::rend(kFormsProva); ++f)
        f->distruggi();
}
