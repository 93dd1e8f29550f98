#include "people/UnExportarPessoas.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "platform/db/Sql.h"
#include "shared/UnFuncaoQuorvel.h"

namespace ui = platform::ui;
using platform::db::Transaction;

namespace people {

namespace {

void exportacaoIndisponivel(const char* rotina)
{
    platform::reachedPendingStep(QLatin1String(rotina));
    ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
}

}  // namespace

QtdesExportacao ContaPessoasExportacao(Transaction& tr)
{
    QtdesExportacao q;
    q.todas = platform::db::scalarOr<int>(tr, QStringLiteral("select count(id_pessoa) from cad_pessoa"), {}, 0);
    q.selecionadas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(id_pessoa) from cad_pessoa where st_selecionado = 'S'"), {}, 0);
    return q;
}

QString LegendaQtde(const QString& legenda, int qtde)
{
    const int doisPontos = legenda.indexOf(QLatin1Char(':'));
    const QString base = doisPontos < 0 ? legenda : legenda.left(doisPontos + 2);
    return base + platform::formatFloat(double(qtde), QStringLiteral("###,##0")) + QStringLiteral(" )");
}

QString CaminhoPlanilhaPessoas(const QString& nomeArquivo)
{
    return shared::workbookPath(platform::programFolder(), nomeArquivo);
}

void ExportaPlanilhaPadrao(Transaction& tr, const ParametrosExportacao& p)
{
    const QString caminho = CaminhoPlanilhaPessoas(p.nomeArquivo);
    GeraPlanilhaPadrao(tr, caminho, p.conjunto, p.progresso);
    ui::messageBox(QStringLiteral("Planilha gerada com sucesso."), ui::Icon::Warning);
    shared::openWorkbook(caminho);
}

// Pending: GeraPlanilhaTralvena - "Planilha padrão Tralvena" says the routine is not available
void GeraPlanilhaTralvena(Transaction&, const ParametrosExportacao&) { exportacaoIndisponivel("GeraPlanilhaTralvena"); }

// Pending: MarcaExportacaoTralvena - "Marcação para quorvel Tralvena" says the routine is not available
void MarcaExportacaoTralvena(Transaction&, const ParametrosExportacao&) { exportacaoIndisponivel("MarcaExportacaoTralvena"); }

// Pending: ExportaPlanilhaPersonalizada - "Planilha personalizada" says the routine is not available
void ExportaPlanilhaPersonalizada(Transaction&, const ParametrosExportacao&)
{
    exportacaoIndisponivel("ExportaPlanilhaPersonalizada");
}

void ExportaPessoas(Transaction& tr, int modelo, const ParametrosExportacao& p)
{
    switch (modelo) {
    case PlanilhaPadraoQuorvel: ExportaPlanilhaPadrao(tr, p); break;
    case PlanilhaPadraoTralvena: GeraPlanilhaTralvena(tr, p); break;
    case MarcacaoQuorvelTralvena: MarcaExportacaoTralvena(tr, p); break;
    case PlanilhaPersonalizada: ExportaPlanilhaPersonalizada(tr, p); break;
    default: break;
    }
}

}  // namespace people
