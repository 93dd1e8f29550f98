#include "imports/UnImportarPedidosSM.h"
#include "shared/UnDatas.h"

#include "imports/UnImportaPessoas.h"
#include "platform/core/Decimal.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnLog.h"
#include "shared/UnProgresso.h"

#include <QDateTime>
#include <QFileInfo>
#include <stdexcept>

namespace imports {

using platform::db::Params;
using platform::db::Transaction;
namespace ui = platform::ui;

namespace {

[[noreturn]] void psmErro(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// A number written as the sheet places it into the statement: a decimal
// point and no thousands separator.
platform::Decimal psmNumero(const PedidoSM& p, int coluna, const char* nome)
{
    const QString t = p.celula(coluna);
    if (t.isEmpty())
        return {};
    const std::optional<platform::Decimal> v = platform::Decimal::parseSql(t);
    if (!v)
        psmErro(QStringLiteral("%1 \"%2\" (coluna %3) não é um número com ponto decimal.").arg(QString::fromUtf8(nome), t).arg(coluna));
    return *v;
}

// The postal code as the register keeps it: its digits.
QString psmSoDigitos(const QString& t)
{
    QString r;
    for (QChar c : t)
        if (c.isDigit())
            r += c;
    return r;
}

QVariant psmTextoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

int psmInsere(Transaction& tr, const char* tabela, const char* gerador, const char* chave, Params campos)
{
    const int id = int(platform::db::nextKey(tr, QString::fromLatin1(gerador)));
    campos.insert(campos.begin(), {QString::fromLatin1(chave), id});
    QStringList colunas, marcas;
    for (const auto& [c, v] : campos) {
        colunas << c;
        marcas << QLatin1Char(':') + c;
    }
    platform::db::exec(tr,
                       QStringLiteral("insert into ") + QString::fromLatin1(tabela) + QStringLiteral(" (") + colunas.join(QLatin1Char(','))
                           + QStringLiteral(") values (") + marcas.join(QLatin1Char(',')) + QLatin1Char(')'),
                       campos);
    return id;
}

QVariant psmChave(int id) { return id == kSemEscolhaSM ? QVariant() : QVariant(id); }

QString psmMensagemErro(const QString& erro)
{
    return QStringLiteral("Ocorreu o seguinte erro no processamento: \n") + erro
           + QStringLiteral("\nEntre em contato com o administrador do sistema.");
}

}  // namespace

QString ValidaParametrosSM(const OpcoesPedidosSM& o, const QString& arquivo)
{
    if (o.empresa == kSemEscolhaSM)
        return QStringLiteral("Informe a Nossa Zodurad");
    if (o.natureza == kSemEscolhaSM)
        return QStringLiteral("Informe a Natureza de Operação");
    if (o.vendedor == kSemEscolhaSM)
        return QStringLiteral("Informe o Vendedor");
    if (o.usuario == kSemEscolhaSM)
        return QStringLiteral("Informe o Usuário");
    if (arquivo.trimmed().isEmpty())
        return QStringLiteral("Selecione o arquivo para importação");
    if (!QFileInfo(arquivo.trimmed()).isFile())
        return QStringLiteral("Não foi possivel encontrar o arquivo ") + arquivo.trimmed();
    return {};
}

OpcoesPedidosSM BuscaParametrosSM(platform::db::Database& banco)
{
    Transaction tr(&banco, Transaction::EndAction::Rollback);
    tr.start();
    platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select id_empresa_ped_sm, id_nat_operacao_ped_sm, id_vendedor_sm, id_usuario_sm from tab_parametro"
                           " where id_parametro = 1"));
    OpcoesPedidosSM o;
    if (!r.eof()) {
        o.empresa = r[0].isNull() ? kSemEscolhaSM : r[0].asInteger();
        o.natureza = r[1].isNull() ? kSemEscolhaSM : r[1].asInteger();
        o.vendedor = r[2].isNull() ? kSemEscolhaSM : r[2].asInteger();
        o.usuario = r[3].isNull() ? kSemEscolhaSM : r[3].asInteger();
    }
    return o;
}

void GravaParametrosSM(platform::db::Database& banco, const OpcoesPedidosSM& o)
{
    Transaction tr(&banco, Transaction::EndAction::Rollback);
    tr.start();
    platform::db::exec(tr,
                       QStringLiteral("update tab_parametro set id_empresa_ped_sm = :e, id_nat_operacao_ped_sm = :n,"
                                      " id_vendedor_sm = :v, id_usuario_sm = :u where id_parametro = 1"),
                       {{"e", psmChave(o.empresa)}, {"n", psmChave(o.natureza)}, {"v", psmChave(o.vendedor)}, {"u", psmChave(o.usuario)}});
    tr.commit();
}

QString CanalVendaSM(const QString& informacoes)
{
    const qsizetype p = informacoes.indexOf(QStringLiteral("#canal"));
    const qsizetype q = informacoes.indexOf(QLatin1Char(';'));
    if (p < 0 || q < 0)
        return {};
    const qsizetype tamanho = q - p - 8;
    if (tamanho <= 0)
        return {};
    return informacoes.mid(p + 7, tamanho).trimmed();
}

bool ImportaPedidoSM(Transaction& tr, const PedidoSM& p, const OpcoesPedidosSM& o)
{
    if (p.celulas.size() < kColunasPedidoSM)
        psmErro(QStringLiteral("A linha tem %1 colunas; o arquivo de pedidos tem %2.").arg(p.celulas.size()).arg(kColunasPedidoSM));

    // Every number and the date read before anything is written.
    const QString serie = p.celula(1);
    bool ok = false;
    const int numero = p.celula(2).toInt(&ok);
    if (!ok)
        psmErro(QStringLiteral("O número do documento \"%1\" (coluna 2) não é um número inteiro.").arg(p.celula(2)));
    const QDate emissao = QDate::fromString(p.celula(3).left(10), QStringLiteral("dd/MM/yyyy"));
    if (!emissao.isValid())
        psmErro(QStringLiteral("A data de emissão \"%1\" (coluna 3) não é uma data.").arg(p.celula(3)));
    const platform::Decimal total = psmNumero(p, 24, "O total do pedido");
    struct ItemSM {
        QString codigo;
        platform::Decimal qtde, unitario, valor;
    } itens[2];
    for (int i = 0; i < 2; ++i) {
        const int base = 16 + 4 * i;
        itens[i].codigo = p.celula(base);
        itens[i].qtde = psmNumero(p, base + 1, "A quantidade");
        itens[i].unitario = psmNumero(p, base + 2, "O preço unitário");
        itens[i].valor = psmNumero(p, base + 3, "O total do produto");
    }

    if (platform::db::exists(tr,
                             QStringLiteral("select 1 from mov_nf_comercio where ds_serie_nf = :s and nr_nota_fiscal = :n"
                                            " and id_empresa = :e and id_nat_operacao = :o"),
                             {{"s", serie}, {"n", numero}, {"e", o.empresa}, {"o", o.natureza}}))
        return false;

    // The customer.
    const QString nome = p.celula(5);
    const QString cidade = p.celula(10).left(30).trimmed();
    const QString uf = p.celula(11);
    const int idCidade = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 tc.id_cidade from tab_cidade tc where tc.nm_cidade = :c and tc.sg_estado = :u"),
        {{"c", cidade}, {"u", uf}}, -99);
    const QString informacoes = p.celula(27);
    const int situacao = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 ts.id_st_pessoa from tab_st_pessoa ts where ts.ds_st_pessoa = :d"),
        {{"d", CanalVendaSM(informacoes)}}, 0);
    Params pessoa{
        {"NM_PESSOA", nome},
        {"NM_PESQUISA", nome.left(40)},
        {"CD_PESSOA", ProximoCodigoPessoaImportacao(tr)},
        {"DT_CADASTRO", emissao},
        {"NO_CNPJ_CPF", p.celula(4)},
        {"CT_CLIENTE", QStringLiteral("S")},
        {"TP_PESSOA", QStringLiteral("F")},
        {"ID_ST_CREDITO", idCidade == -99 ? 3 : 1},
        {"TX_RESTRICAO", idCidade == -99 ? QVariant(QStringLiteral("Cidade não encontrada: ") + cidade + QStringLiteral(" - ") + uf)
                                         : QVariant()},
        {"ID_ST_PESSOA", situacao == 0 ? QVariant() : QVariant(situacao)},
        {"ST_ATIVO_INATIVO", QStringLiteral("S")},
        {"ID_LOG_INC", o.usuario},
        {"DH_LOG_INC", QDateTime(emissao, QTime(0, 0))},
        {"SG_ORIGEM_CAD", QStringLiteral("S")},
        {"CT_CATEGORIA", QStringLiteral("C")},
        {"ID_VENDEDOR", o.vendedor},
    };
    for (const char* c : {"CT_FORNECEDOR", "CT_FABRICA", "CT_TRANSPORT", "CT_EMPRESA", "CT_FUNCIONARIO", "CT_REPRESENT", "CT_OUTROS",
                          "CT_OUTROS_2", "CT_OUTROS_3", "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8",
                          "CT_OUTROS_9", "ST_TRIB_PIS", "ST_TRIB_COFINS", "ST_TRIB_CSLL", "ST_TRIB_IRPJ", "ST_SELECIONADO", "ST_CONTRATO",
                          "ST_RENOVACAO_AUTOMATICA", "CT_CONTRIBUINTE_ICMS", "ST_ATUALIZAR_POTENCIAL", "ST_TRIB_ISS", "CT_MENSALISTA",
                          "ST_COMIISAO_AD2", "ST_COMIISAO_AD3", "ST_COMIISAO_AD4", "ST_COMIISAO_AD5", "ST_CREDITO_FAT",
                          "ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "CT_AVALIACAO_META_VENDA",
                          "ST_VENDEDOR_TRALVENA"})
        pessoa.emplace_back(QString::fromLatin1(c), QStringLiteral("N"));
    const int idPessoa = psmInsere(tr, "CAD_PESSOA", "GEN_CAD_PESSOA_ID_PESSOA", "ID_PESSOA", pessoa);

    psmInsere(tr, "CAD_END_PESSOA", "GEN_CAD_END_PESSOA_ID", "ID_END_PESSOA",
              {{"ID_PESSOA", idPessoa},
               {"NM_LOGRADOURO", p.celula(6)},
               {"DS_NUMERO", p.celula(7)},
               {"DS_COMPLEMENTO", p.celula(8)},
               {"NM_BAIRRO", p.celula(9)},
               {"ID_CIDADE", idCidade},
               {"NO_CEP", psmSoDigitos(p.celula(12))},
               {"ST_FATURA", QStringLiteral("S")},
               {"ST_ENTREGA", QStringLiteral("S")},
               {"ST_COBRANCA", QStringLiteral("S")},
               {"ST_CORRESP", QStringLiteral("S")},
               {"ST_RESIDENCIAL", QStringLiteral("N")},
               {"ST_COMERCIAL", QStringLiteral("S")},
               {"ST_CONJUGE", QStringLiteral("N")},
               {"SG_ORIGEM_CAD", QStringLiteral("S")}});

    // Up to two contacts: one a phone.
    const QString email = p.celula(15);
    const QString comEmail = email.isEmpty() ? QStringLiteral("N") : QStringLiteral("S");
    for (int i = 0; i < 2; ++i) {
        const QString fone = p.celula(13 + i);
        if (fone.isEmpty())
            continue;
        const QString sim = i == 0 ? QStringLiteral("S") : QStringLiteral("N");
        psmInsere(tr, "CAD_CONTATO_PESSOA", "GEN_CAD_CONTATO_PESSOA_ID", "ID_CONTATO_PESSOA",
                  {{"ID_PESSOA", idPessoa},
                   {"NM_CONTATO", nome.left(40)},
                   {"NO_FONE", fone},
                   {"NM_E_MAIL", i == 0 ? psmTextoOuNulo(email) : QVariant()},
                   {"ST_FONE_PRINCIPAL", sim},
                   {"ST_EMAIL_PRINCIPAL", i == 0 ? comEmail : QStringLiteral("N")},
                   {"ST_FAX_PRINCIPAL", i == 0 ? QStringLiteral("N") : QStringLiteral("S")},
                   {"ST_EMAIL_NFE", i == 0 ? comEmail : QStringLiteral("N")},
                   {"ST_EMAIL_COMISSAO", i == 0 ? comEmail : QStringLiteral("N")},
                   {"ST_CONTATO_COMERCIAL", sim},
                   {"SG_ORIGEM_CAD", QStringLiteral("S")},
                   {"ST_CONTATO_COBRANCA", sim}});
    }

    // The operation.
    const QVariant tpMovEstoque = platform::db::scalarOr<QVariant>(
        tr, QStringLiteral("select id_tp_mov_estoque from tab_nat_operacao where id_nat_operacao = :n"), {{"n", o.natureza}}, QVariant());
    const int tpPagto = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_tp_pagto from fix_tp_pagto where ds_tp_pagto = :d"), {{"d", p.celula(25)}}, 0);
    const int plano = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_plano_pagto from tab_plano_pagto where nm_plano_pagto = :d"), {{"d", p.celula(26)}}, 0);
    const int conta = plano == 0 ? 0
                                 : platform::db::scalarOr<int>(
                                       tr, QStringLiteral("select coalesce(id_conta1, 0) from tab_plano_pagto where id_plano_pagto = :p"),
                                       {{"p", plano}}, 0);
    const int idNF = psmInsere(tr, "MOV_NF_COMERCIO", "GEN_MOV_NF_COMERCIO_ID", "ID_NF_COMERCIO",
                               {{"ID_EMPRESA", o.empresa},
                                {"ID_ST_NF", 1},
                                {"ID_DESTINATARIO_REMETENTE", idPessoa},
                                {"DT_EMISSAO", emissao},
                                {"ID_NAT_OPERACAO", o.natureza},
                                {"ID_TP_MOV_ESTOQUE", tpMovEstoque},
                                {"ID_TP_PAGTO", tpPagto},
                                {"NR_NOTA_FISCAL", numero},
                                {"DS_SERIE_NF", serie},
                                {"DT_SAIDA_ENTRADA", emissao},
                                {"ID_PLANO_PAGTO", plano == 0 ? QVariant() : QVariant(plano)},
                                {"VL_TOTAL_NF", platform::db::dec(total)},
                                {"ID_VENDEDOR", o.vendedor},
                                {"TX_OBS_NF", psmTextoOuNulo(informacoes)},
                                {"ID_CONTA", conta == 0 ? QVariant() : QVariant(conta)}});
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(1, o.usuario, idNF, QVariant(), QVariant(), agora, agora, QStringLiteral("Registro Importado por Soft Marketing"),
                   QString(), &tr);

    // Up to two items: none for a quantity empty or zero.
    for (const ItemSM& item : itens) {
        if (item.qtde.isZero())
            continue;
        const int idProduto = platform::db::scalarOr<int>(
            tr, QStringLiteral("select first 1 id_produto from cad_produto where cd_produto = :c"), {{"c", item.codigo}}, -99);
        const QString nomeProduto = idProduto == -99 ? item.codigo
                                                     : platform::db::scalarOr<QString>(
                                                           tr, QStringLiteral("select nm_produto from cad_produto where id_produto = :p"),
                                                           {{"p", idProduto}}, QString());
        psmInsere(tr, "MOV_NF_COMERCIO_ITEM", "GEN_MOV_NF_COMERCIO_ITEM_ID", "ID_NF_COMERCIO_ITEM",
                  {{"ID_NF_COMERCIO", idNF},
                   {"PO_COMISSAO", platform::db::dec(platform::Decimal())},
                   {"NM_PRODUTO", nomeProduto},
                   {"ID_PRODUTO", idProduto},
                   {"QT_PRODUTO", platform::db::dec(item.qtde)},
                   {"VL_UNITARIO", platform::db::dec(item.unitario)},
                   {"VL_TOTAL", platform::db::dec(item.valor)}});
    }
    return true;
}

ResultadoPedidosSM ImportaPlanilhaPedidos(const QString& arquivo, const OpcoesPedidosSM& opcoes, platform::db::Database& banco)
{
    ResultadoPedidosSM r;
    QString motivo;
    const std::optional<TabelaCsv> tabela = LeArquivoCsv(arquivo.trimmed(), &motivo);
    if (!tabela) {
        ui::messageBox(QStringLiteral("O sistema não conseguiu abrir o Arquivo, verifique se existe o\nprograma Excel instalado nesta "
                                      "máquina.\n\n")
                           + motivo,
                       ui::Icon::Warning);
        return r;
    }
    r.aberto = true;
    const std::vector<QStringList>& linhas = tabela->linhas;
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Importando registros.."), QStringLiteral("Aguarde o processamento..."),
                    1, std::max(1, int(linhas.size())));
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    // Row 1 is the header; the first row whose column 1 is empty ends the sheet.
    for (size_t i = 1; i < linhas.size() && !linhas[i].value(0).isEmpty(); ++i) {
        IncrementaProgresso();
        ++r.lidos;
        PedidoSM pedido{linhas[i]};
        try {
            Transaction tr(&banco, Transaction::EndAction::Rollback);
            tr.start();
            if (ImportaPedidoSM(tr, pedido, opcoes)) {
                tr.commit();
                ++r.importados;
            } else {
                ++r.existentes;
            }
        } catch (const std::exception& e) {
            ++r.falhas;
            ui::messageBox(psmMensagemErro(QStringLiteral("Linha %1 (pedido %2 %3): ").arg(i + 1).arg(pedido.celula(1), pedido.celula(2))
                                           + QString::fromStdString(e.what())),
                           ui::Icon::Warning);
        }
    }
    if (r.falhas == 0)
        ui::messageBox(QStringLiteral("Processamento concluído com sucesso."), ui::Icon::Warning);
    else
        ui::messageBox(QStringLiteral("Processamento concluído.\nPedidos com erro, não importados: %1").arg(r.falhas), ui::Icon::Warning);
    return r;
}

}  // namespace imports
