#include "commercial/UnAcoesIndividuais.h"
#include "shared/UnDatas.h"
#include "platform/core/SharedFile.h"

#include "commercial/UnAcessoDados.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace commercial {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

[[noreturn]] void recusaInformando(const QString& texto) { platform::ui::refuse(texto, platform::ui::Icon::Information); }

// Shipments and returns may be linked to a trip event.
bool RemessaOuRetorno(Transaction& tr, int idNatOperacao)
{
    return platform::db::exists(tr,
                                QStringLiteral("select 1 from tab_nat_operacao where id_nat_operacao = :nat and "
                                               "(st_remessa = 'S' or st_retorno = 'S')"),
                                {{"nat", idNatOperacao}});
}

}  // namespace

OperacaoAcoes LeOperacaoAcoes(int idNfComercio)
{
    OperacaoAcoes o;
    const Rows l = platform::db::firstRow(
        transacaoTelas(),
        QStringLiteral("select mc.id_st_nf, mc.id_tp_mov_estoque, mc.id_nat_operacao, "
                       "mc.id_situacao_orcamento, mc.id_atualiza_kit, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.dt_emissao, "
                       "mc.vl_total_nf, mc.cd_rastreamento from mov_nf_comercio mc left join fix_situacao_orcamento so on "
                       "(so.id_situacao_orcamento = mc.id_situacao_orcamento) where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (l.eof())
        return o;
    o.achada = true;
    o.id = idNfComercio;
    o.idStNf = l[0].asInteger();
    o.idTpMovEstoque = l[1].asInteger();
    o.idNatOperacao = l[2].asInteger();
    o.idSituacaoOrcamento = l[3].asInteger();
    o.idAtualizaKit = l[4].asInteger();
    o.serie = l[5].asString().trimmed();
    o.numero = l[6].asString().trimmed();
    o.emissao = l[7].asDate();
    o.total = l[8].asDecimal();
    o.rastreamento = l[9].asString().trimmed();
    return o;
}

void GravaCodigoRastreamento(int idNfComercio, const QString& codigo)
{
    Transaction& tr = transacaoGeral();
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set cd_rastreamento = :codigo where id_nf_comercio = :id"),
                       {{"codigo", codigo.left(13)}, {"id", idNfComercio}});
    tr.commitWork();
}

QStringList VerificaOrdemSeparacao(int idNfComercio)
{
    Transaction& tr = transacaoTelas();
    const OperacaoAcoes o = LeOperacaoAcoes(idNfComercio);
    if (o.idStNf != 3 && o.idStNf != 5)
        recusaInformando(QStringLiteral("A situação do documento deve ser impresso ou arquivado."));
    if (o.idSituacaoOrcamento != -2) {
        const QString fase = platform::db::scalarOr<QString>(
            tr, QStringLiteral("select ds_situacao_orcamento from fix_situacao_orcamento where id_situacao_orcamento = -2"), {},
            QString());
        platform::ui::refuse(QStringLiteral("O Pedido deve estar na fase ") + fase.trimmed());
    }
    // A document without installments gives one row of the outer join, and
    // so is not released either.
    if (platform::db::exists(tr,
                             QStringLiteral("select 1 from mov_nf_comercio mc left join mov_financeiro mf on "
                                            "(mf.id_nf_comercio = mc.id_nf_comercio) left join tab_situacao_cobranca sc on "
                                            "(sc.id_situacao_cobranca = mf.id_situacao_cobranca) where mc.id_nf_comercio = :id "
                                            "and coalesce(sc.st_liberado_financeiro, 'N') <> 'S'"),
                             {{"id", idNfComercio}}))
        recusaInformando(QStringLiteral("Todos os pagamentos do Pedido devem estar Liberados pelo Financeiro."));

    QStringList faltas;
    Rows linha = platform::db::open(
        tr,
        QStringLiteral("select cp.cd_produto, cp.nm_produto, cp.ds_unidade, sum(mci.qt_produto), "
                       "(select coalesce(sum(ea.qt_est_armazena), 0) from mov_est_armazena ea inner join tab_local_armazena la "
                       "on (la.id_local_armazena = ea.id_local_armazena) inner join tab_tp_estoque te on "
                       "(te.id_tp_estoque = la.id_tp_estoque) where ea.id_produto = mci.id_produto and "
                       "te.st_disponivel_venda = 'S') from mov_nf_comercio_item mci inner join cad_produto cp on "
                       "(cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id group by mci.id_produto, "
                       "cp.cd_produto, cp.nm_produto, cp.ds_unidade order by mci.id_produto"),
        {{"id", idNfComercio}});
    for (; !linha.eof(); linha.next()) {
        const platform::Decimal quantidade = linha[3].asDecimal();
        const platform::Decimal estoque = linha[4].asDecimal();
        if (estoque < quantidade)
            faltas << QStringLiteral("Produto: ") + linha[0].asString().trimmed() + QStringLiteral(" - ")
                          + linha[1].asString().trimmed() + QStringLiteral(" Falta a quantidade de ")
                          + platform::formatFloat(quantidade - estoque, QStringLiteral("###,###,##0.00")) + QLatin1Char(' ')
                          + linha[2].asString().trimmed();
    }
    if (!faltas.isEmpty())
        return faltas;

    if (platform::db::scalarOr<int>(tr,
                                    QStringLiteral("select coalesce(id_nat_oper_dup, 0) from tab_nat_operacao where "
                                                   "id_nat_operacao = :nat"),
                                    {{"nat", o.idNatOperacao}}, 0)
        == 0)
        recusaInformando(QStringLiteral("Não foi informada a Natureza de Operação para a duplicação deste documento."));
    if (!platform::db::exists(tr, QStringLiteral("select 1 from fix_situacao_orcamento where id_situacao_orcamento = -3")))
        recusaInformando(QStringLiteral("Não existe a fase Aguardando Conferência (-3)."));
    return {};
}

void VerificaCartaCorrecao(int idNfComercio)
{
    const OperacaoAcoes o = LeOperacaoAcoes(idNfComercio);
    // An NF-e the firm issues: its type prints on the NF-e model (50) or
    // issues fiscal model 55 itself. The installed print models of the NF-e
    // ("XML01", "NFE55") have other keys, so the fiscal model is what a new
    // database's NF-e types carry.
    const bool nfePropria = RetornaModeloDocNatureza(o.idNatOperacao) == 50
                            || platform::db::exists(transacaoTelas(),
                                                    QStringLiteral("select 1 from tab_nat_operacao where id_nat_operacao = :nat"
                                                                   " and id_modelo_doc_fiscal = 55 and st_nota_empresa = 'S'"),
                                                    {{"nat", o.idNatOperacao}});
    if (!nfePropria)
        platform::ui::refuse(QStringLiteral("Esta opção se aplica apenas para NF-e"), platform::ui::Icon::Error);
    if (o.idStNf != 3)
        platform::ui::refuse(QStringLiteral("Esta opção se aplica apenas para documentos impressos"), platform::ui::Icon::Error);
}

void GravaNumeroEvento(int idNfComercio, const QString& digitado)
{
    bool ok = false;
    const int numero = digitado.trimmed().toInt(&ok);
    if (!ok || numero == 0)
        platform::ui::refuse(QStringLiteral("Informe o Nº Evento"));
    Transaction& tr = transacaoTelas();
    if (!platform::db::exists(tr, QStringLiteral("select 1 from mov_atualiza_kit where id_atualiza_kit = :n"), {{"n", numero}}))
        platform::ui::refuse(QStringLiteral("Nº Evento não encontrado"));
    const OperacaoAcoes o = LeOperacaoAcoes(idNfComercio);
    if (!RemessaOuRetorno(tr, o.idNatOperacao))
        platform::ui::refuse(QStringLiteral("Alteração permitida apenas para operações de Remessa ou Retorno de mercadorias"));
    if (o.idAtualizaKit >= 1)
        platform::ui::refuse(QStringLiteral("Esta alteração não foi feita pois este documento já está vinculado a um evento"));
    try {
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_atualiza_kit = :n where id_nf_comercio = :id"),
                           {{"n", numero}, {"id", idNfComercio}});
        GravaLogEvento(24, shared::logUser(), idNfComercio, QVariant(), numero, QDateTime(), shared::agoraEmpresa(),
                       QStringLiteral("Nº Evento alterado de: 0  para: ") + QString::number(numero), QString(), &tr);
        tr.commitWork();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
    platform::ui::showWarning(QStringLiteral("Alteração confirmada"));
}

void ApagaNumeroEvento(int idNfComercio)
{
    Transaction& tr = transacaoTelas();
    const OperacaoAcoes o = LeOperacaoAcoes(idNfComercio);
    if (o.idAtualizaKit == 0)
        platform::ui::refuse(QStringLiteral("Esta alteração não foi feita pois este documento não está vinculado a um evento"));
    if (!RemessaOuRetorno(tr, o.idNatOperacao))
        platform::ui::refuse(QStringLiteral("Alteração permitida apenas para operações de Remessa ou Retorno de mercadorias"));
    try {
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set id_atualiza_kit = null where id_nf_comercio = :id"),
                           {{"id", idNfComercio}});
        GravaLogEvento(24, shared::logUser(), idNfComercio, QVariant(), QVariant(), QDateTime(), shared::agoraEmpresa(),
                       QStringLiteral("Nº Evento alterado de: ") + QString::number(o.idAtualizaKit) + QStringLiteral(" para: 0"),
                       QString(), &tr);
        tr.commitWork();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
    platform::ui::showWarning(QStringLiteral("Nº Evento apagado"));
}

QString EnviaEmailRastreamento(int idNfComercio, const QDateTime& agora)
{
    const Rows l = platform::db::firstRow(
        transacaoTelas(),
        QStringLiteral("select mc.id_st_nf, mc.cd_rastreamento, mc.nr_nota_fiscal, mc.dt_emissao, tp.nm_pasta_email, "
                       "ce.nm_e_mail, cc.nm_e_mail from mov_nf_comercio mc left join tab_parametro tp on (tp.id_parametro = 1) "
                       "left join cad_contato_pessoa ce on (ce.id_pessoa = mc.id_empresa and ce.st_email_principal = 'S') "
                       "left join cad_contato_pessoa cc on (cc.id_pessoa = mc.id_destinatario_remetente and "
                       "cc.st_email_nfe = 'S') where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    if (l.eof())
        return QString();
    const int situacao = l[0].asInteger();
    const QString codigo = l[1].asString().trimmed();
    const QString numero = l[2].asString().trimmed();
    const QDate emissao = l[3].asDate();
    QString pasta = l[4].asString().trimmed();
    const QString deEmpresa = l[5].asString().trimmed();
    const QString paraCliente = l[6].asString().trimmed();
    if (situacao != 3 && situacao != 5)
        platform::ui::refuse(QStringLiteral("Para enviar o e-mail a situação do documento deve ser IMPRESSO ou ARQUIVADO"));
    if (codigo.isEmpty())
        platform::ui::refuse(QStringLiteral("Faltou informar o Código de Rastreamento"));
    if (pasta.isEmpty())
        platform::ui::refuse(QStringLiteral("Faltou informar a Pasta para Controle de E-mail nas Configurações Gerais"));
    if (!QFileInfo(pasta).isDir())
        platform::ui::refuse(QStringLiteral("Não foi encontrada Pasta para Controle de E-mail: ") + pasta);
    if (deEmpresa.isEmpty())
        platform::ui::refuse(QStringLiteral("Faltou informar o e-mail Principal da Nossa Zodurad"));
    if (paraCliente.isEmpty())
        platform::ui::refuse(QStringLiteral("Faltou informar o e-mail para NF-e do Cliente"));

    // The configured folder ends with its separator; the outbox follows it.
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QLatin1Char('\\')))
        pasta += QLatin1Char('/');
    const QString saida = pasta + QStringLiteral("Caixa de Saída");
    if (!QDir().mkpath(saida))
        throw std::runtime_error(QStringLiteral("Não pode ser Criado o Diretório %1").arg(saida).toStdString());
    // The number names the file: digits only reach it.
    QString nomeNumero = numero;
    nomeNumero.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]")));
    const QString arquivo = saida + QStringLiteral("/Rastreamento NF ") + nomeNumero + QLatin1Char(' ')
                            + agora.toString(QStringLiteral("yyyyMMddhhmmss")) + QStringLiteral(".cfe");
    const QString texto = QStringLiteral("De: ") + deEmpresa + QStringLiteral("\r\nPara: ") + paraCliente
                          + QStringLiteral("\r\nAssunto: Código de Rastreamento da NF ") + numero + QStringLiteral(" de ")
                          + emissao.toString(QStringLiteral("dd/MM/yyyy"))
                          + QStringLiteral("\r\nCorpo: Prezado Cliente. Informamos que o seu pedido já está com a transportadora e "
                                           "que você poderá acompanhar o processo de entrega com o Código de Rastreamento: ")
                          + codigo + QStringLiteral(". Em caso de dúvida, entrar em contato conosco\r\n");
    QString erro;
    if (!platform::writeFileNoFollow(arquivo, texto.toLatin1(), &erro))
        throw std::runtime_error(erro.toStdString());
    platform::ui::showWarning(QStringLiteral("Seu e-mail já está na Caixa de Saída e será enviado automaticamente pelo quorvel "
                                             "Monitor de E-mail"));
    return arquivo;
}

}  // namespace commercial
