#include "banking/UnDetalhesCobranca.h"

#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"

namespace banking {

using platform::db::DataSet;
using platform::db::Transaction;

namespace {

void dcEdita(DataSet& ds)
{
    if (!platform::db::editando(ds))
        ds.edit();
}

}  // namespace

std::vector<InstrucaoCobranca> instrucoesDaConta(Transaction& tr, int idConta)
{
    const QString banco = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select CD_BANCO from CAD_CONTA where ID_CONTA = :c"), {{QStringLiteral("c"), idConta}}, QString());
    bool ok = false;
    const int codigo = banco.trimmed().toInt(&ok);
    std::vector<InstrucaoCobranca> lista;
    if (!ok)
        return lista;
    for (auto r = platform::db::stream(tr,
                                       QStringLiteral("select ID_EDI_INSTRUCOES_COBRANCA, CD_EDI_INSTRUCOES_COBRANCA,"
                                                      " DS_EDI_INSTRUCOES_COBRANCA from FIX_EDI_INSTRUCOES_COBRANCA"
                                                      " where CD_EDI_BANCO = :b order by DS_EDI_INSTRUCOES_COBRANCA"),
                                       {{QStringLiteral("b"), codigo}});
         !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asString()});
    return lista;
}

bool instrucoesEditaveis(const DataSet& ds, bool documentoTravado)
{
    return platform::db::txt(ds, "ST_EDI_GERAR_ARQUIVO").trimmed() != QLatin1String("N") && !documentoTravado &&
           platform::db::txt(ds, "NO_DOC_COBRANCA").trimmed().isEmpty();
}

bool mostraSegundaInstrucao(Transaction& tr, int idConta)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select ID_MODELO_COB_BANCO from CAD_CONTA where ID_CONTA = :c"),
                                       {{QStringLiteral("c"), idConta}}, 0) != 13;
}

void alteraDiasInstrucao(DataSet& ds, int instrucao, int passo)
{
    const char* campo = instrucao == 2 ? "NO_EDI_DIAS_INSTRUCAO_2" : "NO_EDI_DIAS_INSTRUCAO_1";
    const int dias = platform::db::inteiro(ds, campo);
    if (passo < 0 && dias <= 0)
        return;
    dcEdita(ds);
    platform::db::poe(ds, campo, dias + passo);
}

bool cancelaBoleto(DataSet& ds, const std::function<void()>& salva)
{
    if (platform::db::inteiro(ds, "NO_EDI_ARQUIVO_COB") != 0) {
        platform::ui::showWarning(QStringLiteral("Antes de cancelar este boleto clique no botão Marcar para Gerar Remessa"));
        return false;
    }
    if (platform::ui::messageBox(QStringLiteral("Confirma o cancelamento deste boleto?"), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
        return false;
    dcEdita(ds);
    for (const char* campo : {"NO_DOC_COBRANCA", "DS_LINHA_DIGITAVEL", "DT_EDI_RETORNO", "CD_EDI_RETORNO"})
        platform::db::poe(ds, campo, QVariant());
    salva();
    platform::ui::showWarning(QStringLiteral("Boleto cancelado com sucesso"));
    return true;
}

bool marcaRemessa(DataSet& ds, const std::function<void()>& salva)
{
    if (!platform::db::nulo(ds, "DT_EDI_RETORNO")) {
        if (platform::ui::messageBox(QStringLiteral("Já houve retorno desta cobrança pelo banco. Deseja fazer a remessa novamente?"),
                                     platform::ui::Icon::None, platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
            return false;
    } else if (!platform::db::nulo(ds, "DT_EDI_REMESSA")) {
        if (platform::ui::messageBox(QStringLiteral("Já foi feita a remessa desta cobrança ao banco. Deseja fazer a remessa novamente?"),
                                     platform::ui::Icon::None, platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
            return false;
    }
    dcEdita(ds);
    platform::db::poe(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("S"));
    for (const char* campo : {"NO_EDI_ARQUIVO_COB", "DT_EDI_REMESSA", "DT_EDI_RETORNO", "CD_EDI_RETORNO"})
        platform::db::poe(ds, campo, QVariant());
    salva();
    return true;
}

void naoGeraRemessa(DataSet& ds, const std::function<void()>& salva)
{
    dcEdita(ds);
    platform::db::poe(ds, "ST_EDI_GERAR_ARQUIVO", QStringLiteral("N"));
    salva();
}

}  // namespace banking
