#pragma once
// The forms a test creates, in the order given, each into its global. A test
// that does not link the shell names them in its kFormsProva, with its pickers:
// a picker entry sets the picker of its record type; no shell hook is set.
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

// Creates the forms of a list in order; destroys them in the reverse order.
inline void CreaFormsProva(const std::vector<FormProva> &forms)
{
    for (const FormProva &f : forms)
        f.crea();
}

inline void DistruggiFormsProva(const std::vector<FormProva> &forms)
{
    for (auto f = std::rbegin(forms); f != std::rend(forms); ++f)
        f->distruggi();
}

// The same for kFormsProva.
inline void CreaFormsProva() { CreaFormsProva(kFormsProva); }
inline void DistruggiFormsProva() { DistruggiFormsProva(kFormsProva); }
