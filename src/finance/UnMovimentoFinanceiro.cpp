#include "finance/UnMovimentoFinanceiro.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "platform/db/Campos.h"

#include "platform/db/Sql.h"
#include "shared/UnValoresFinanceiro.h"

using platform::db::DataSet;

namespace finance {

QString captionMovimento(const DataSet& ds, const QString& pessoa)
{
    QString caption = QStringLiteral("Movimentos Financeiros");
    if (!ds.active() || ds.isEmpty() || nulo(ds, "ID_FINANCEIRO") || inteiro(ds, "ID_FINANCEIRO") < 1)
        return caption;
    const QDate vencto = ds.fieldByName(QStringLiteral("DT_VENCTO")).asDate();
    return caption + QStringLiteral(" - Doc ") + txt(ds, "NO_DOCUMENTO") + QStringLiteral(" - Vencto ")
           + vencto.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + QStringLiteral("R$ ")
           + valor(ds, "VL_BAIXA").toBrazilian(2, true) + QStringLiteral(" - ") + pessoa;
}

LayoutCobranca AjustaCamposFormaPagto(int forma, int tipoMov)
{
    LayoutCobranca l;
    switch (forma) {
    case -12:
        l.nossoNumeroVisivel = true;
        l.linhaVisivel = true;
        l.linhaAoLado = true;
        l.detalhes = LayoutCobranca::Detalhes::Mantem;
        break;
    case -9:
    case -8:
        l.numeroVisivel = true;
        l.numeroRotulo = QStringLiteral("Código da Transação");
        l.numeroLargura = 100;
        break;
    case -7:
        l.numeroVisivel = true;
        l.numeroRotulo = QStringLiteral("Nº Comprovante");
        l.numeroLargura = 100;
        break;
    case -6:
        l.vencimentoVisivel = true;
        [[fallthrough]];
    case -5:
        l.numeroVisivel = true;
        l.numeroRotulo = QStringLiteral("Nº Cheque");
        l.numeroLargura = 80;
        l.bancoVisivel = true;
        break;
    case -2:
        l.nossoNumeroVisivel = true;
        l.linhaVisivel = true;
        l.detalhes = LayoutCobranca::Detalhes::Mostra;
        l.detalhesRotulo = QStringLiteral("Detalhes da Cobrança Bancária");
        break;
    case -1:
        l.detalhes = LayoutCobranca::Detalhes::Mostra;
        l.detalhesRotulo = QStringLiteral("Detalhes do Pagamento Eletrônico");
        break;
    default:
        break;
    }
    const bool cheque = forma == -6 || forma == -5;
    const bool recebimento = tipoMov == 2 || tipoMov == 4 || tipoMov == 6;
    l.chequeBaixaVisivel = cheque;
    l.bancoBaixaVisivel = cheque && recebimento;
    l.vencimentoBaixaVisivel = forma == -6;
    return l;
}

bool formaPagtoComDetalhes(int forma) { return forma == -1 || forma == -3 || formaPagtoBoleto(forma); }

BloqueiosDocumento bloqueiosDocumento(const DataSet& ds)
{
    BloqueiosDocumento b;
    if (!ds.active() || (ds.isEmpty() && !editando(ds)))
        return b;
    b.baixado = !nulo(ds, "DT_BAIXA");
    b.origem = inteiro(ds, "ID_NF_COMERCIO") != 0 || inteiro(ds, "ID_CTE") != 0;
    b.cobrancaEmitida = !txt(ds, "NO_DOC_COBRANCA").trimmed().isEmpty() && formaPagtoBoleto(inteiro(ds, "ID_TP_PAGTO"));
    return b;
}

QString OpcaoMenu(int pessoa, int opcao)
{
    // Both values are integers of the program: the text holds digits only.
    QString clausula = QStringLiteral(" where id_tp_mov_financ = ") + QString::number(opcao) + QStringLiteral(" and ")
                       + QStringLiteral(" dt_baixa is null ");
    if (pessoa != -1)
        clausula += QStringLiteral(" and id_pessoa = ") + QString::number(pessoa);
    return clausula + QStringLiteral(" order by dt_vencto ");
}

QString sqlFiltraMovimentos(const QString& clausula)
{
    // The login's restriction is the dataset's row restriction (alias mf):
    // it wraps whatever clause comes, its order by included.
    return QStringLiteral(" select * from mov_financeiro ") + clausula;
}

int motivoEscolhido(DataSet& ds)
{
    if (!editando(ds) || nulo(ds, "ID_MOTIVO_FINANC"))
        return 0;
    const int tipo = RetornaTipoMovFinancMotivo(inteiro(ds, "ID_MOTIVO_FINANC"));
    if (tipo != 0)
        poe(ds, "ID_TP_MOV_FINANC", tipo);
    return tipo;
}

bool existeMovimentoConta(platform::db::Transaction& tr, int idMovConta)
{
    if (idMovConta <= 0)
        return false;
    return platform::db::exists(tr, QStringLiteral("select 1 from mov_conta where id_mov_conta = :id"), {{"id", idMovConta}});
}

QString RetornaCategoriaLiberadaUsuario(platform::db::Transaction& tr, int idUsuario)
{
    const QString st = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select st_categoria_liberado from sis_usuario where id_usuario = :id"), {{"id", idUsuario}}, QString());
    return st.trimmed() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
}

QString condicaoMotivoLiberado()
{
    return QStringLiteral("mf.id_motivo_financ in (select c.id_motivo_financ from tab_motivo_financ c where c.st_categoria_liberado = 'S')");
}

QString sqlMotivosMovimento(bool somenteLiberados)
{
    if (somenteLiberados)
        return QStringLiteral(" select id_motivo_financ, ds_motivo_financ, ID_TP_MOV_FINANC from TAB_MOTIVO_FINANC   where "
                              "st_categoria_liberado ='S' order by ds_motivo_financ");
    return QStringLiteral(" select id_motivo_financ, ds_motivo_financ, ID_TP_MOV_FINANC from TAB_MOTIVO_FINANC order by ds_motivo_financ  ");
}

QString restricaoMovimentos(const QString& restricaoLogin, bool somenteLiberados)
{
    QStringList partes;
    if (!restricaoLogin.trimmed().isEmpty())
        partes << QStringLiteral("(") + restricaoLogin + QStringLiteral(")");
    if (somenteLiberados)
        partes << QStringLiteral("(") + condicaoMotivoLiberado() + QStringLiteral(")");
    return partes.join(QStringLiteral(" and "));
}

}  // namespace finance
