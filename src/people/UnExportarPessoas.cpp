#include "people/UnExportarPessoas.h"
#include "people/UnPlanilhaTralvena.h"

#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Abort.h"
#include "platform/db/Sql.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QDir>
#include <QFileInfo>

namespace ui = platform::ui;
using platform::db::Transaction;

namespace people {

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
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso."), ui::Icon::Warning);
}

void ExportaPlanilhaTralvena(Transaction& tr, const ParametrosExportacao& p)
{
    const QString caminho = CaminhoPlanilhaPessoas(p.nomeArquivo);
    GeraPlanilhaTralvena(tr, caminho, p.conjunto, p.progresso);
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso."), ui::Icon::Warning);
}

void MarcaExportacaoTralvena(Transaction&, const ParametrosExportacao& p) { MarcaPessoasTralvena(p.conjunto); }

void ExportaPlanilhaPersonalizada(Transaction& tr, const ParametrosExportacao& p)
{
    if (p.nomeArquivo.trimmed().isEmpty())
        ui::refuse(QStringLiteral("Informe o Nome do Arquivo."), ui::Icon::Information);
    const QString caminho = CaminhoPlanilhaPessoas(p.nomeArquivo);
    if (QFileInfo::exists(caminho)
        && !ui::askYesNo(QStringLiteral("O Arquivo ") + QDir::toNativeSeparators(caminho) + QStringLiteral(" já existe.\n")
                         + QStringLiteral("Deseja substituir o arquivo?")))
        throw platform::SilentAbort{};
    const int pessoas = platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from cad_pessoa pe where 0=0") + CondicaoConjuntoExportacao(p.conjunto), {}, 0);
    if (pessoas == 0) {
        ui::messageBox(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."), ui::Icon::Information);
        return;
    }
    int gravadas = 0;
    try {
        gravadas = GeraPlanilhaPersonalizada(tr, caminho, p.conjunto, p.grupos, p.progresso);
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (const std::exception&) {
        ui::refuse(QStringLiteral("Erro na geração do arquivo"));
    }
    shared::entregaPlanilha(caminho,
                            QStringLiteral("PROCESSAMENTO CONCLUÍDO.\n\nNome do Arquivo Gerado: ") + QFileInfo(caminho).fileName()
                                + QStringLiteral("\nLocal do Arquivo Gerado:\n")
                                + QDir::toNativeSeparators(QFileInfo(caminho).absolutePath() + QLatin1Char('/'))
                                + QStringLiteral("\n\nQtde Total de Registros: ")
                                + platform::formatFloat(double(gravadas), QStringLiteral("000,000")),
                            ui::Icon::Information);
}

void ExportaPessoas(Transaction& tr, int modelo, const ParametrosExportacao& p)
{
    switch (modelo) {
    case PlanilhaPadraoQuorvel: ExportaPlanilhaPadrao(tr, p); break;
    case PlanilhaPadraoTralvena: ExportaPlanilhaTralvena(tr, p); break;
    case MarcacaoQuorvelTralvena: MarcaExportacaoTralvena(tr, p); break;
    case PlanilhaPersonalizada: ExportaPlanilhaPersonalizada(tr, p); break;
    default: break;
    }
}

}  // namespace people
