#pragma once

#include "people/UnPlanilhaPessoas.h"
#include "platform/db/Connection.h"

#include <QString>

// The people export: the counts of its two choices, the workbook path in
// the "Excel" folder of the program folder and the dispatcher of its four
// models.

namespace people {

// Models of "Modelo de Exportação", by their index in the list.
enum ModeloExportacao {
    PlanilhaPadraoQuorvel = 0,
    PlanilhaPadraoTralvena = 1,
    MarcacaoQuorvelTralvena = 2,
    PlanilhaPersonalizada = 3,
};

// The persons of the register and the marked ones.
struct QtdesExportacao {
    int todas = 0;
    int selecionadas = 0;
};
QtdesExportacao ContaPessoasExportacao(platform::db::Transaction& tr);

// A choice's caption with its count: cut after the character that follows
// its first ":" and ended by the count ("###,##0") and " )".
QString LegendaQtde(const QString& legenda, int qtde);

// The workbook of the typed name: "<name>.xlsx" in the "Excel" folder of the
// program folder, whatever the name holds (separators and ".." cannot leave
// the folder).
QString CaminhoPlanilhaPessoas(const QString& nomeArquivo);

// What an export needs besides the model.
struct ParametrosExportacao {
    QString nomeArquivo;
    ConjuntoExportacao conjunto;
    ProgressoPlanilha progresso;
};

// "Planilha padrão quorvel": writes the standard workbook, says "Planilha
// gerada com sucesso." and opens it. Refusals as GeraPlanilhaPadrao's.
void ExportaPlanilhaPadrao(platform::db::Transaction& tr, const ParametrosExportacao& p);

// The other models; their layouts are built elsewhere: until then each says
// the routine is not available.
void GeraPlanilhaTralvena(platform::db::Transaction& tr, const ParametrosExportacao& p);
void MarcaExportacaoTralvena(platform::db::Transaction& tr, const ParametrosExportacao& p);
void ExportaPlanilhaPersonalizada(platform::db::Transaction& tr, const ParametrosExportacao& p);

// Runs the model of the index; any other index does nothing.
void ExportaPessoas(platform::db::Transaction& tr, int modelo, const ParametrosExportacao& p);

}  // namespace people
