/*
 * Expands the quote record's field list into its definitions.
 */
#include "documents/RecPreventivo.h"

DEFINE_RECORD_FIELDS(TRecPreventivo, TRECPREVENTIVO_FIELDS)
