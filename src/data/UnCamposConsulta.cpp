#include "data/UnCamposConsulta.h"

namespace data {

void declaraCamposConsulta(platform::db::DataSet& ds, std::initializer_list<CampoConsulta> campos)
{
    for (const CampoConsulta& c : campos) {
        platform::db::FieldDef d;
        d.name = QString::fromLatin1(c.nome);
        d.type = c.tipo;
        d.readOnly = true;
        if (c.tipo == platform::db::FieldType::Numeric) {
            d.precision = c.tamanho;
            d.scale = c.decimais;
        } else {
            d.size = c.tamanho;
        }
        ds.addField(d);
    }
}

}  // namespace data
