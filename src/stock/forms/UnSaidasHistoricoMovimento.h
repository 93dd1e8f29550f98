#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"
#include "stock/UnSaidasHistoricoMovimento.h"

class TfrmConsultarHistoricoMovimento;

// "Histórico Comercial": the inquiry's product items, then the summary by
// operation class.
class TfrmImpressaoHistoricoMovimento : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImpressaoHistoricoMovimento(QWidget* parent = nullptr);

    struct Cabecalho {
        QString empresa, dataInicial, dataFinal, produto, destinatario;
    };
    void Abre(const stock::TabelaHistorico& itens, const Cabecalho& cabecalho);

private:
    platform::report::MemoryRowSource fonte_;
};

namespace stock::forms {

// "Imprimir o Histórico": the layout previewed (null without rows).
TfrmImpressaoHistoricoMovimento* ImprimeHistorico(TfrmConsultarHistoricoMovimento* consulta);
// The workbook of the product tab (or of the document tab), written in the
// "Excel" folder, opened and its place told; the path (empty when nothing
// was written).
QString GeraPlanilhaHistorico(TfrmConsultarHistoricoMovimento* consulta, bool produtos);

}  // namespace stock::forms
