#include "common/TestoVeloce.h"

namespace {
const uint8_t *campo(const FieldInfo &f, const void *record, int &n)
{
    const auto *b = static_cast<const uint8_t *>(record) + f.offset;
    n = b[0] < f.capacity ? b[0] : f.capacity;
    return b + 1;
}
} // namespace

void AggiungiCampo(QString &out, const FieldInfo &f, const void *record)
{
    int n;
    const uint8_t *b = campo(f, record, n);
    AppendCp1252Trimmed(out, reinterpret_cast<const char *>(b), n);
}

void AggiungiTesto(QString &out, const FieldInfo &f, const void *record)
{
    int n;
    const uint8_t *b = campo(f, record, n);
    AppendCp1252(out, reinterpret_cast<const char *>(b), n);
}
