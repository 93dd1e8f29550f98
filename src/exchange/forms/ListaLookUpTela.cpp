#include "exchange/forms/ListaLookUpTela.h"

#include "data/UndmLookUp.h"
#include "platform/db/DataSet.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace exchange::forms {

void encheListaLookUp(QComboBox* combo, const QString& lista, const QString& vazio, const QString& coluna)
{
    const QSignalBlocker quieto(combo);
    combo->clear();
    combo->addItem(vazio, QVariant());
    if (!dmLookUp || !dmLookUp->possui(lista))
        return;
    platform::db::DataSet& ds = dmLookUp->Reabre(lista);
    ds.fetchAll();
    const data::ListaLookUp& d = dmLookUp->descricao(lista);
    const int chave = ds.fieldIndex(d.chave);
    const int exibe = ds.fieldIndex(coluna.isEmpty() ? d.exibe : coluna);
    if (chave < 0 || exibe < 0)
        return;
    for (int r = 0; r < ds.recordCount(); ++r)
        combo->addItem(ds.valueAt(r, exibe).toString().trimmed(), ds.valueAt(r, chave));
}

}  // namespace exchange::forms
