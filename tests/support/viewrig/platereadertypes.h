#pragma once

// Plate readers' documents for view tests: this build's start-up stores and
// offers only the single-sample protocols and assays, so a view test of
// plate protocols registers their data managers on its rig and offers their
// types besides the Pimrose type, so that a new protocol starts undecided.
#include "data/applicationsettings.h"

#include <QList>

namespace orv::test {

class ViewRig;

enum class PlateDocuments { ProtocolsOnly, ProtocolsAndAssays };

void offer_plate_reader_types(ViewRig& rig, const QList<::data::ApplicationSettings::ProtocolType>& types,
                              PlateDocuments documents = PlateDocuments::ProtocolsOnly);

} // namespace orv::test
