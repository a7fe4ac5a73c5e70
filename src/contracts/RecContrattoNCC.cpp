/*
 * Expands the field list of the contract with driver into the definitions of its record.
 */
#include "contracts/RecContrattoNCC.h"

DEFINE_RECORD_FIELDS(TRecContrattoNCC, TRECCONTRATTONCC_FIELDS)
