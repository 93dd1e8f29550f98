#pragma once

#include "people/UnPlanilhaPersonalizada.h"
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
    GruposPersonalizada grupos{};  // the custom model's ticked groups
};

// "Planilha padrão quorvel": writes the standard workbook, says "Planilha
// gerada com sucesso." and opens it. Refusals as GeraPlanilhaPadrao's.
void ExportaPlanilhaPadrao(platform::db::Transaction& tr, const ParametrosExportacao& p);

// "Planilha padrão Tralvena": the client-relationship workbook
// (GeraPlanilhaTralvena), then the same closing as the standard one.
void ExportaPlanilhaTralvena(platform::db::Transaction& tr, const ParametrosExportacao& p);
// "Marcação para quorvel Tralvena": the marks of the set
// (MarcaPessoasTralvena), on a transaction of their own.
void MarcaExportacaoTralvena(platform::db::Transaction& tr, const ParametrosExportacao& p);
// "Planilha personalizada": asks before replacing an existing file, writes
// the custom workbook (GeraPlanilhaPersonalizada), reports the count and
// opens the file. No person: "Não foi encontrado nenhum registro para
// geração do arquivo." and no file.
void ExportaPlanilhaPersonalizada(platform::db::Transaction& tr, const ParametrosExportacao& p);

// Runs the model of the index; any other index does nothing.
void ExportaPessoas(platform::db::Transaction& tr, int modelo, const ParametrosExportacao& p);

}  // namespace people
