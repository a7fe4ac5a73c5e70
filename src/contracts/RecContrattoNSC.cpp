/*
 * Expands the field list of the contract without driver into the definitions of its record.
 */
#include "contracts/RecContrattoNSC.h"

DEFINE_RECORD_FIELDS(TRecContrattoNSC, TRECCONTRATTONSC_FIELDS)
