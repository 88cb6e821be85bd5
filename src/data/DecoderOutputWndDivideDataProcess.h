// Table TInfo_DecoderOutputWndDivide of "ResourceSys.db": the division types of an output.
#pragma once

#include "data/DecoderOutputDataProcess.h"

#include <cstdint>
#include <vector>

namespace DecoderOutputWndDivideDataProcess {

void GetDivideTypes(std::vector<Korvane::tagDecoderOutputData::DivideType>& divideTypes, int32_t outputLsh);
// One row per type; more than one type go in one transaction, rolled back when an insert fails.
// Inside a transaction the caller opened, the rows join that one instead.
bool AddDivideTypes(const std::vector<Korvane::tagDecoderOutputData::DivideType>& vsOutputDivideTypes,
                    int32_t outputLsh);

}  // namespace DecoderOutputWndDivideDataProcess
