#include "CorridaImpressao.h"

#include "Fixtures.h"

#include "commercial/UnCalculoOperacao.h"
#include "commercial/UnControleNFComercio.h"
#include "commercial/UnImpressaoOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Messages.h"
#include "platform/core/Pending.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <cstdio>

namespace corridaImpressao {

namespace {

constexpr int kNatureza = 6;  // prints model "SEM": numbered, nothing to print, no question
constexpr int kModelo = 2;

using commercial::FimAcao;

void escreve(const QStringList& campos)
{
    const QByteArray linha = (QStringLiteral("IMPRESSAO\t") + campos.join(QLatin1Char('\t'))).toUtf8() + '\n';
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
    std::fflush(stdout);
}

QString umaLinha(QString texto)
{
    return texto.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
}

struct TelaVazia : commercial::TelaOperacaoComercial {
    TdmProdutos* dm = nullptr;
    bool salvaBarra() override
    {
        auto& nf = dm->IBQ_NF_Comercio;
        if (nf.state() == platform::db::DataSetState::Edit || nf.state() == platform::db::DataSetState::Insert) {
            commercial::SalvaOperacao(*dm);
            return true;
        }
        return false;
    }
};

// The company (1, SP) sells to a reseller in RJ (2) under operation type 6,
// which calculates its taxes and prints model "SEM" numbered from 1. Written
// over whatever rows of those keys a new database already holds.
const char* const kCadastros[] = {
    "update or insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
    "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 1, 0, 1, 35)",
    "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, PO_FCP, ID_PAIS, CD_ESTADO) values ('RJ', 'RIO', 2, 0, 1, 33)",
    "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'SAO PAULO', 'SP', 3550308)",
    "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'RIO', 'RJ', 3304557)",
    "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, ID_REGIME_TRIBUTARIO, CT_TRIBUTACAO_ICMS, CT_TRIBUTACAO_IPI, TP_PESSOA,"
    " NO_CNPJ_CPF, CT_EMPRESA) values (1, 'EMPRESA', 'E1', 1, 'S', 'N', 'J', '11222333000181', 'S')",
    "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA, CT_CATEGORIA, CT_CONTRIBUINTE_ICMS, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG)"
    " values (2, 'CLIENTE', 'C2', 'R', 'S', 'J', '33444555000181', '123456')",
    "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
    " values (1, 1, '01000000', 1, 'RUA A', 'CENTRO', 'S', 'S')",
    "update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA)"
    " values (2, 2, '20000000', 2, 'RUA B', 'CENTRO', 'S', 'S')",
    "update or insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, ID_TP_DOCUMENTO, QT_COPIAS)"
    " values (2, 'SEM', 'SEM IMPRESSAO', 990, 10, 1, 1)",
    "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, NM_CFOP, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC,"
    " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, ST_CALCULAR_IMPOSTOS, ST_TRIB_ICMS, ST_TRIB_IPI, CD_CFOP, CT_FRETE, ST_ATIVA)"
    " values (6, '106', 'VENDA', 'VENDA', 2, 2, 0, 'S', 'S', 'S', 'N', '6102', 'I', 'S')",
    "update or insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('6102', 2)",
    "update or insert into TAB_GRUPO_ICMS (ID_GRUPO_ICMS, DS_GRUPO_ICMS) values (1, 'GERAL')",
    "update or insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, PO_ALIQ_ICMS) values (1, 'INTERESTADUAL', 0, 12)",
    "update or insert into TAB_REGRA_GRUPO (ID_REGRA_GRUPO, NO_PRIORIDADE, ID_GRUPO_ICMS, ID_REGRA_ICMS, CT_CONSUMIDOR_REVENDEDOR,"
    " CT_CONTRIBUINTE_ICMS, CD_SG_ESTADO) values (1, 1, 1, 1, 'T', 'T', 'RJ;')",
    "update or insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, DS_CODIGO_IPI, ID_ORIGEM_MERC, ID_GRUPO_ICMS, CD_CST_PIS_SAI,"
    " CD_CST_COFINS_SAI) values (10, 'P10', 'UN', '7318.15.00', 0, 1, '01', '01')",
    "update or insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM) values (1, 1, 2, '1', 1)",
    "update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana', 1, 'ANA')",
    "update or insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 6)"
    " matching (ID_USUARIO, ID_NAT_OPERACAO)",
};

// A new sale of three lines, open, committed.
int novaVenda(int estacao, int n)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const int id = platform::db::scalarOr<int>(tr, QStringLiteral("select gen_id(GEN_MOV_NF_COMERCIO_ID, 1) from rdb$database"), {}, 0);
    platform::db::exec(tr,
                       QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                      " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, SG_ESTADO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
                                      " ID_MODELO_DOC, VL_FRETE, ID_TP_FRETE, CT_CALCULAR_PESO, DS_SERIE_NF, NR_NOTA_FISCAL, ID_CIDADE,"
                                      " ID_TP_PAGTO, DS_NOSSO_PEDIDO) values (:id, 1, %1, 2, 1, current_date, current_date, 'RJ', 2, 0,"
                                      " %2, 10, 1, 'N', '1', 0, 2, -4, :pedido)")
                           .arg(kNatureza)
                           .arg(kModelo),
                       {{QStringLiteral("id"), id}, {QStringLiteral("pedido"), QStringLiteral("%1-%2").arg(estacao).arg(n)}});
    for (int linha = 1; linha <= 3; ++linha)
        platform::db::exec(tr,
                           QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM, QT_PRODUTO,"
                                          " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CD_CFOP, CT_REVENDEDOR) values (:id, 10, 'P', :linha,"
                                          " 1, 10, 10, 0, '6102', 'R')"),
                           {{QStringLiteral("id"), id}, {QStringLiteral("linha"), linha}});
    tr.commitRetaining();
    return id;
}

platform::db::ConnectOptions opcoesServidor()
{
    platform::db::ConnectOptions opcoes;
    opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
    return opcoes;
}

}  // namespace

void preparaBanco(const QString& banco)
{
    platform::db::Database db;
    db.setDatabaseName(banco);
    db.setOptions(opcoesServidor());
    db.connect();
    {
        platform::db::Transaction tr(&db);
        for (const char* sql : kCadastros)
            platform::db::exec(tr, QString::fromLatin1(sql));
        tr.commit();
    }
    db.disconnect();
}

void estacao(const QString& banco, int numero, std::chrono::seconds duracao)
{
    const auto fim = std::chrono::steady_clock::now() + duracao;
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(banco);
    c.IBDezeridi.setOptions(opcoesServidor());
    c.IBDezeridi.connect();
    platform::ui::Script::install();
    shared::setLogUserSource([] { return 7; });
    commercial::InstalaGanchosProdutos();
    platform::PendingSteps pendentes(fixtures::passosNaoConstruidos()
                                     + QStringList{QStringLiteral("PreencheEnderecosDocumento"), QStringLiteral("AtualizaCabecalhoCalculo"),
                                                   QStringLiteral("GeraParcelasPlanoPagto"), QStringLiteral("RateiaCentroCustoParcelas")});
    TdmProdutos dm;
    commercial::InstalaRegrasOperacao(dm);
    TelaVazia tela;
    tela.dm = &dm;
    commercial::ControleNFComercio controle(dm, tela);
    controle.codusuario = 7;
    for (int n = 1; std::chrono::steady_clock::now() < fim; ++n) {
        int id = 0;
        try {
            id = novaVenda(numero, n);
            controle.AplicaFiltroInicial(QStringLiteral("id_nf_comercio,%1").arg(id));
            commercial::ContextoImpressao ctx;
            ctx.acao = commercial::AcaoImprimir::Imprimir;
            ctx.situacaoAnterior = 1;
            ctx.codusuario = 7;
            platform::ui::Script::clearShown();
            const auto r = commercial::ImprimeDocumento(dm, controle, ctx, [&] {
                commercial::ContextoCalculoDocumento calculo;
                calculo.idNfComercio = id;
                calculo.idUsuario = 7;
                return commercial::CalcularDocumento(calculo).fim;
            });
            const QString esperado = QStringLiteral("Documento Nº %1, série 1 registrado como impresso (modelo sem impressão).")
                                         .arg(r.estado.numero);
            for (const auto& m : platform::ui::Script::shown())
                if (m.text != esperado)
                    escreve({QStringLiteral("AVISO"), QString::number(id), umaLinha(m.text)});
            if (r.acao.fim == FimAcao::Concluida && r.estado.bImpressaoOk)
                escreve({QStringLiteral("IMPRESSO"), QString::number(id), QString::number(r.estado.numero)});
            else
                escreve({QStringLiteral("FALHOU"), QString::number(id), QStringLiteral("passo ") + r.acao.passo});
        } catch (const std::exception& e) {
            escreve({QStringLiteral("FALHOU"), QString::number(id), umaLinha(QString::fromUtf8(e.what()))});
            c.IBTransaction.rollbackRetaining();
        }
    }
    c.IBDezeridi.disconnect();
}

Resultado leResultado(const QStringList& saidas)
{
    Resultado r;
    for (const QString& saida : saidas)
        for (const QString& linha : saida.split(QLatin1Char('\n'))) {
            const QStringList c = linha.split(QLatin1Char('\t'));
            if (c.value(0) != QLatin1String("IMPRESSAO"))
                continue;
            if (c.value(1) == QLatin1String("IMPRESSO")) {
                if (r.numeroDe.contains(c.value(2)))
                    r.falhas << QStringLiteral("sale reported twice: ") + c.value(2);
                r.impressos << c.value(2);
                r.numeroDe.insert(c.value(2), c.value(3));
            } else if (c.value(1) == QLatin1String("AVISO")) {
                r.avisos << c.mid(2).join(QLatin1Char(' '));
            } else {
                r.falhas << c.mid(1).join(QLatin1Char(' '));
            }
        }
    return r;
}

QStringList verifica(const QString& banco, const Resultado& resultado)
{
    QStringList problemas;
    platform::db::Database db;
    db.setDatabaseName(banco);
    db.setOptions(opcoesServidor());
    db.connect();
    {
        platform::db::Transaction tr(&db);
        platform::db::Rows q = platform::db::open(
            tr, QStringLiteral("select id_nf_comercio, nr_nota_fiscal, id_st_nf from mov_nf_comercio where nr_nota_fiscal <> 0"
                               " order by nr_nota_fiscal, id_nf_comercio"));
        int esperado = 1;
        for (; !q.eof(); q.next(), ++esperado) {
            const QString venda = q[0].asString();
            const int numero = q[1].asInteger();
            if (numero != esperado)
                problemas << QStringLiteral("sale %1 holds number %2 where %3 was due (a repeat or a gap)").arg(venda).arg(numero).arg(esperado);
            if (resultado.numeroDe.value(venda) != QString::number(numero))
                problemas << QStringLiteral("sale %1 holds number %2, its station was told '%3'").arg(venda).arg(numero).arg(resultado.numeroDe.value(venda));
            if (q[2].asInteger() != 3)
                problemas << QStringLiteral("sale %1 numbered but in situation %2").arg(venda).arg(q[2].asInteger());
        }
        if (esperado - 1 != resultado.impressos.size())
            problemas << QStringLiteral("%1 numbered sales stored, %2 reported printed").arg(esperado - 1).arg(resultado.impressos.size());
        const int proximo = platform::db::scalarOr<int>(tr, QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 1"), {}, 0);
        if (proximo != esperado)
            problemas << QStringLiteral("the counter holds %1, not %2").arg(proximo).arg(esperado);
        tr.commit();
    }
    db.disconnect();
    return problemas;
}

}  // namespace corridaImpressao
