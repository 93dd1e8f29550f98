#pragma once

namespace platform::db {
class DataSet;
}

// The long texts of a service line (its technical details) and of
// an equipment line of a service order (claimed defect, defect found,
// service performed), edited one at a time in a small dialog.

namespace commercial {

// Only an open document (ABERTO) takes a change of these texts.
bool TextoTecnicoEditavel(int idStNf);
// Posts the row in edit and writes it (applied, committed); a
// failure takes the transaction back and is reported by the caller.
void GravaTextoTecnico(platform::db::DataSet& ds);

}  // namespace commercial
