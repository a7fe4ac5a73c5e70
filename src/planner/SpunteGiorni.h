#pragma once
// The ticks a user left on the days that may have been lost, kept by the
// planner between one question and the next.
#include <QString>
#include <cstddef>
#include <map>

// A day's tick as the user left it, with the texts he saw beside it.
struct SpuntaLasciata {
    QString archiviato, mostrato;
    bool spuntato;
};
// The ticks of the days of a cancelled question, by the day's offset in the record.
using SpunteLasciate = std::map<std::size_t, SpuntaLasciata>;
