#include "data/forms/ListaLookUpTela.h"

#include "data/UndmLookUp.h"
#include "platform/db/DataSet.h"
#include "shell/forms/UnFormPadrao.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>

namespace data::forms {

namespace {

void enche(QComboBox* combo, const QString& lista, const std::optional<PrimeiraEscolha>& primeira, const QString& coluna)
{
    const QSignalBlocker quieto(combo);
    const QVariant atual = combo->currentData();
    combo->clear();
    if (primeira)
        combo->addItem(primeira->texto, primeira->chave);
    if (dmLookUp && dmLookUp->possui(lista)) {
        platform::db::DataSet& ds = dmLookUp->Reabre(lista);
        ds.fetchAll();
        const data::ListaLookUp& d = dmLookUp->descricao(lista);
        const int chave = ds.fieldIndex(d.chave);
        const int exibe = ds.fieldIndex(coluna.isEmpty() ? d.exibe : coluna);
        if (chave >= 0 && exibe >= 0)
            for (int r = 0; r < ds.recordCount(); ++r)
                combo->addItem(ds.valueAt(r, exibe).toString().trimmed(), ds.valueAt(r, chave));
    }
    if (const int i = atual.isValid() ? combo->findData(atual) : -1; i >= 0)
        combo->setCurrentIndex(i);
}

}  // namespace

void encheListaLookUp(QComboBox* combo, const QString& lista, const std::optional<PrimeiraEscolha>& primeira,
                      const QString& coluna)
{
    // On a screen the list comes again at every activation.
    if (TfrmFormPadrao* tela = TfrmFormPadrao::telaDe(combo)) {
        tela->listaReabertaNaAtivacao(combo, [c = QPointer<QComboBox>(combo), lista, primeira, coluna] {
            if (c)
                enche(c, lista, primeira, coluna);
        });
        return;
    }
    enche(combo, lista, primeira, coluna);
}

void encheListaLookUp(QComboBox* combo, const QString& lista, const QString& vazio, const QString& coluna)
{
    encheListaLookUp(combo, lista, PrimeiraEscolha{vazio, QVariant()}, coluna);
}

void encheOpcoesFixas(QComboBox* combo, std::initializer_list<OpcaoFixa> opcoes)
{
    const QSignalBlocker quieto(combo);
    const QVariant atual = combo->currentData();
    combo->clear();
    for (const OpcaoFixa& o : opcoes)
        combo->addItem(o.texto, o.chave);
    if (const int i = atual.isValid() ? combo->findData(atual) : -1; i >= 0)
        combo->setCurrentIndex(i);
}

}  // namespace data::forms
