#include "integrations/UnExportarDadosZ2E.h"

#include "platform/core/Format.h"
#include "platform/core/Latin1.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace integrations {

using platform::db::Field;
using platform::db::Rows;

namespace {

bool cabeEm1252(char32_t c) { return platform::fitsWindows1252(c); }

QString textoCampoZ2E(const Field& f) { return f.isNull() ? QString() : f.asString(); }
QDate dataCampoZ2E(const Field& f) { return f.isNull() ? QDate() : f.asDate(); }

// Each field followed by its "|".
template <typename Campos>
void acrescentaLista(QString& linha, const Campos& campos)
{
    for (const QString& c : campos) {
        linha += c;
        linha += QLatin1Char('|');
    }
}
void acrescentaCampos(QString& linha, std::initializer_list<QString> campos) { acrescentaLista(linha, campos); }

// An amount (2 places) or a quantity (none) followed by its "|".
void acrescentaNumero(QString& linha, const Decimal& valor, int casas)
{
    linha += casas == 0 ? QuantidadeZ2E(valor) : ValorZ2E(valor);
    linha += QLatin1Char('|');
}

bool linhaCabeEm1252(const QString& linha)
{
    for (QChar c : linha)
        if (c.unicode() >= 0x80 && !cabeEm1252(c.unicode()))
            return false;
    return true;
}

}  // namespace

QString LinhaZ2E(const QStringList& campos)
{
    QString linha(QLatin1Char('|'));
    acrescentaLista(linha, campos);
    return linha;
}

// "###0.00" and "###0" as the number format writes them: rounded half away
// from zero, decimal comma, no grouping, no sign on a value that rounds to 0.
QString ValorZ2E(const Decimal& valor) { return valor.toBrazilian(2, false); }
QString QuantidadeZ2E(const Decimal& quantidade) { return quantidade.toBrazilian(0, false); }
QString DataZ2E(const QDate& data)
{
    return (data.isValid() ? data : QDate(1899, 12, 30)).toString(QStringLiteral("dd/MM/yyyy"));
}

QByteArray TextoZ2E(const QStringList& linhas)
{
    // The whole file as one text, encoded once.
    qsizetype tamanho = 0;
    for (const QString& linha : linhas)
        tamanho += linha.size() + 2;
    QString texto;
    texto.reserve(tamanho);
    for (const QString& linha : linhas) {
        if (linhaCabeEm1252(linha)) {
            texto += linha;
        } else {
            for (char32_t c : linha.toUcs4())
                texto += cabeEm1252(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
        }
        texto += QLatin1String("\r\n", 2);
    }
    QStringEncoder cp1252("Windows-1252");
    return cp1252.encode(texto);
}

QString LinhaCidadeZ2E(const QString& cidade, const QString& vendedor) { return LinhaZ2E({cidade, vendedor}); }

QString LinhaClienteZ2E(const ClienteZ2E& c)
{
    return LinhaZ2E({c.cdPessoa, c.nmPesquisa, c.cnpjCpf, DataZ2E(c.dtCadastro), c.logradouro, c.numero, c.cep, c.nmCidade,
                     c.sgEstado, c.nmRegiaoVenda});
}

Decimal ComissaoAdicionalZ2E(bool pagaComissao, const QStringList& marcas, const QList<Decimal>& percentuais)
{
    Decimal soma;
    if (!pagaComissao)
        return soma;
    for (qsizetype i = 0; i < marcas.size() && i < percentuais.size(); ++i)
        if (marcas.at(i) == QLatin1String("S"))
            soma = soma + percentuais.at(i);
    return soma;
}

QString PastaZ2E() { return platform::joinPath(platform::programFolder(), QStringLiteral("Exportação Z2E")); }

std::optional<QString> RecusaPeriodoZ2E(const QDate& inicial, const QDate& final_)
{
    if (inicial.isValid() && final_ < inicial)
        return QStringLiteral("Data inicial não pode ser maior que a data ") + final_.toString(QStringLiteral("dd/MM/yyyy"));
    if (!inicial.isValid())
        return QStringLiteral("Data inicial deve ser informada. ");
    return std::nullopt;
}

namespace {

// The sales file reads three narrow results instead of one row of forty
// columns per item: the operations of the period with their texts, once
// each; the items with their numbers, the highest of the product's
// price-table prices from one grouped read of the prices; the texts of the
// products sold. The lines are put together here, in the order of operation
// and item. The average cost on the exit day is read afterwards per company
// (stock::CustosMediosPeriodo), not by a procedure call per item.
const QString kNotasZ2E = QStringLiteral(
    "select nf.id_nf_comercio, rep.cd_pessoa, rep.nm_pesquisa, cid.sg_estado, cid.nm_cidade, cli.nm_pesquisa,"
    " endp.no_cep, cli.no_cnpj_cpf, endp.nm_logradouro, endp.ds_numero, cli.dt_cadastro, nf.dt_emissao, nf.nr_nota_fiscal,"
    " reg.nm_regiao_venda,"
    " (case when nf.vl_produtos > 0 then (nf.vl_desconto / nf.vl_produtos) * 100 else 0 end) as po_desconto_nf,"
    " nf.st_comissao_ad2, nf.st_comissao_ad3, nf.st_comissao_ad4, nf.st_comissao_ad5,"
    " nf.po_comissao2, nf.po_comissao3, nf.po_comissao4, nf.po_comissao5, nat.st_comissao_pagar,"
    " nf.id_empresa, nf.dt_saida_entrada,"
    " (case when nat.st_comissao_pagar = 'S' then 1 else 0 end) as paga_comissao"
    " from mov_nf_comercio nf"
    " left join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    " left join cad_pessoa cli on (nf.id_destinatario_remetente = cli.id_pessoa)"
    " left join tab_regiao_venda reg on (cli.id_regiao_venda = reg.id_regiao_venda)"
    " left join cad_end_pessoa endp on (nf.id_end_faturamento = endp.id_end_pessoa)"
    " left join tab_cidade cid on (nf.id_cidade = cid.id_cidade)"
    " left join cad_pessoa rep on (nf.id_vendedor = rep.id_pessoa)"
    " where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.id_st_nf = 3"
    " and nf.dt_emissao between :dt_ini and :dt_fim");

const QString kItensZ2E = QStringLiteral(
    "select nf.id_nf_comercio, item.id_nf_comercio_item, item.id_produto, item.qt_produto, pre.vl_preco,"
    " (case when item.vl_unitario >= pre.vl_preco then 0"
    "  else ((pre.vl_preco - item.vl_unitario) / pre.vl_preco) * 100 end) as desconto,"
    " item.vl_total, item.po_comissao"
    " from mov_nf_comercio nf"
    " left join mov_nf_comercio_item item on (nf.id_nf_comercio = item.id_nf_comercio)"
    " left join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    " left join (select pt.id_produto, max(pt.vl_preco) as vl_preco from tab_preco_tabela pt group by pt.id_produto) pre"
    " on (item.id_produto = pre.id_produto)"
    " where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.id_st_nf = 3"
    " and nf.dt_emissao between :dt_ini and :dt_fim");

const QString kProdutosZ2E = QStringLiteral(
    "select pro.id_produto, tpro.nm_tp_produto, cc.cd_centro_custo, cc.nm_centro_custo, gpro.sg_gr_produto,"
    " gpro.nm_gr_produto, pro.cd_produto, pro.nm_produto"
    " from (select distinct item.id_produto"
    "  from mov_nf_comercio nf"
    "  join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    "  join mov_nf_comercio_item item on (nf.id_nf_comercio = item.id_nf_comercio)"
    "  where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.id_st_nf = 3"
    "  and nf.dt_emissao between :dt_ini and :dt_fim) vendidos"
    " join cad_produto pro on (pro.id_produto = vendidos.id_produto)"
    " left join tab_tipo_produto tpro on (pro.id_tp_produto = tpro.id_tp_produto)"
    " left join tab_centro_custo cc on (pro.id_centro_custo = cc.id_centro_custo)"
    " left join tab_grupo_produto gpro on (pro.id_gr_produto = gpro.id_gr_produto)");

const QString kCidadesZ2E = QStringLiteral(
    "select distinct cid.nm_cidade || ' ' || cid.sg_estado as cidade, rep.nm_pesquisa"
    " from mov_nf_comercio nf"
    " left join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    " left join tab_cidade cid on (nf.id_cidade = cid.id_cidade)"
    " left join cad_pessoa rep on (nf.id_vendedor = rep.id_pessoa)"
    " where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.dt_emissao between :dt_ini and :dt_fim"
    " and cid.nm_cidade is not null and rep.nm_pesquisa is not null");

const QString kClientesZ2E = QStringLiteral(
    "select distinct cli.cd_pessoa, cli.nm_pesquisa, cli.no_cnpj_cpf, cli.dt_cadastro, endp.nm_logradouro, endp.ds_numero,"
    " endp.no_cep, cid.nm_cidade, cid.sg_estado, reg.nm_regiao_venda"
    " from mov_nf_comercio nf"
    " left join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    " left join cad_pessoa cli on (nf.id_destinatario_remetente = cli.id_pessoa)"
    " left join cad_end_pessoa endp on (cli.id_pessoa = endp.id_pessoa and endp.st_fatura = 'S')"
    " left join tab_cidade cid on (endp.id_cidade = cid.id_cidade)"
    " inner join tab_regiao_venda reg on (cli.id_regiao_venda = reg.id_regiao_venda)"
    " where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.dt_emissao between :dt_ini and :dt_fim");

}  // namespace

ArquivosZ2E LeDadosZ2E(platform::db::Transaction& tr, const QDate& inicial, const QDate& final_,
                       const std::function<void(int fase, int feitos)>& avanca)
{
    const platform::db::Params periodo{{QStringLiteral("dt_ini"), inicial}, {QStringLiteral("dt_fim"), final_}};
    ArquivosZ2E a;
    int feitos = 0;

    // An operation's fields 1-10, 18-20 and 26-30 as written, once each.
    struct NotaZ2E {
        QString antes, meio, depois;
        bool pagaComissao = false;
        Decimal comissaoAdicional;
        int empresa = 0;
        QDate saida;
    };
    std::unordered_map<qint64, NotaZ2E> notas;
    for (Rows r = platform::db::stream(tr, kNotasZ2E, periodo); !r.eof(); r.next()) {
        NotaZ2E n;
        n.antes = QStringLiteral("|");
        acrescentaCampos(n.antes, {textoCampoZ2E(r[1]), textoCampoZ2E(r[2]), textoCampoZ2E(r[3]), textoCampoZ2E(r[4]),
                                   textoCampoZ2E(r[5]), textoCampoZ2E(r[6]), textoCampoZ2E(r[7]), textoCampoZ2E(r[8]),
                                   textoCampoZ2E(r[9]), QString()});
        acrescentaCampos(n.meio, {DataZ2E(dataCampoZ2E(r[10])), DataZ2E(dataCampoZ2E(r[11])), textoCampoZ2E(r[12])});
        acrescentaCampos(n.depois, {QString(), textoCampoZ2E(r[13]), QString(), QString()});
        acrescentaNumero(n.depois, r[14].asDecimal(), 2);
        n.pagaComissao = r[26].asInteger() == 1;
        n.comissaoAdicional = ComissaoAdicionalZ2E(
            textoCampoZ2E(r[23]) == QLatin1String("S"),
            {textoCampoZ2E(r[15]), textoCampoZ2E(r[16]), textoCampoZ2E(r[17]), textoCampoZ2E(r[18])},
            {r[19].asDecimal(), r[20].asDecimal(), r[21].asDecimal(), r[22].asDecimal()});
        n.empresa = r[24].asInteger();
        n.saida = dataCampoZ2E(r[25]);
        notas.try_emplace(r[0].asInt64(), std::move(n));
    }
    if (notas.empty())
        return a;

    struct ItemZ2E {
        qint64 nota = 0;
        qint64 item = 0;  // 0: an operation without items
        std::optional<int> produto;
        Decimal quantidade, preco, desconto, total, comissao;
    };
    std::vector<ItemZ2E> itens;
    for (Rows r = platform::db::stream(tr, kItensZ2E, periodo); !r.eof(); r.next()) {
        if (avanca)
            avanca(1, ++feitos);
        ItemZ2E i;
        i.nota = r[0].asInt64();
        i.item = r[1].isNull() ? 0 : r[1].asInt64();
        if (!r[2].isNull())
            i.produto = r[2].asInteger();
        i.quantidade = r[3].asDecimal();
        i.preco = r[4].asDecimal();
        i.desconto = r[5].asDecimal();
        i.total = r[6].asDecimal();
        i.comissao = r[7].asDecimal();
        itens.push_back(i);
    }
    std::sort(itens.begin(), itens.end(),
              [](const ItemZ2E& x, const ItemZ2E& y) { return x.nota != y.nota ? x.nota < y.nota : x.item < y.item; });

    // The fields 11-17 of each product sold, as written, once each (read
    // after the items, so every product they name is there).
    std::unordered_map<int, QString> produtos;
    for (Rows r = platform::db::stream(tr, kProdutosZ2E, periodo); !r.eof(); r.next()) {
        QString campos;
        acrescentaCampos(campos, {textoCampoZ2E(r[1]), textoCampoZ2E(r[2]), textoCampoZ2E(r[3]), textoCampoZ2E(r[4]),
                                  textoCampoZ2E(r[5]), textoCampoZ2E(r[6]), textoCampoZ2E(r[7])});
        produtos.try_emplace(r[0].asInteger(), std::move(campos));
    }
    const QString semProduto = QStringLiteral("|||||||");

    // An operation without items gives a row without an item key; it gives
    // a line (product fields empty, amounts zero) only right after an item.
    std::vector<const ItemZ2E*> linhas;
    linhas.reserve(itens.size());
    std::map<int, std::pair<QDate, QDate>> diasEmpresa;
    qint64 ultimoItem = 0;
    for (const ItemZ2E& i : itens) {
        if (i.item == ultimoItem)
            continue;
        ultimoItem = i.item;
        // An operation saved after the operations were read waits for the next run.
        const auto nota = notas.find(i.nota);
        if (nota == notas.end())
            continue;
        linhas.push_back(&i);
        const NotaZ2E& n = nota->second;
        if (i.produto && n.saida.isValid()) {
            auto [dias, novo] = diasEmpresa.try_emplace(n.empresa, n.saida, n.saida);
            if (!novo) {
                dias->second.first = std::min(dias->second.first, n.saida);
                dias->second.second = std::max(dias->second.second, n.saida);
            }
        }
    }
    if (linhas.empty())
        return a;
    // The average unit cost of each item's product in its company at the
    // end of the exit day, as rpe_individual gives it; an operation without
    // items has no product and no cost.
    stock::CustosMediosPeriodo custos(tr);
    for (const auto& [empresa, dias] : diasEmpresa)
        custos.carrega(empresa, dias.first, dias.second);
    a.vendas.reserve(qsizetype(linhas.size()));
    for (const ItemZ2E* i : linhas) {
        const NotaZ2E& n = notas.at(i->nota);
        const QString* produto = &semProduto;
        if (i->produto)
            if (auto p = produtos.find(*i->produto); p != produtos.end())
                produto = &p->second;
        const Decimal custo = i->produto ? custos.unitario(n.empresa, *i->produto, n.saida) : Decimal();
        QString linha;
        linha.reserve(n.antes.size() + produto->size() + n.meio.size() + n.depois.size() + 7 * 16);
        linha += n.antes;
        linha += *produto;
        linha += n.meio;
        acrescentaNumero(linha, i->desconto, 2);
        acrescentaNumero(linha, i->quantidade, 0);
        acrescentaNumero(linha, i->preco, 2);
        acrescentaNumero(linha, custo, 2);
        acrescentaNumero(linha, i->total, 2);
        linha += n.depois;
        acrescentaNumero(linha, n.pagaComissao ? i->comissao : Decimal(), 2);
        acrescentaNumero(linha, n.comissaoAdicional, 2);
        a.vendas << linha;
    }

    feitos = 0;
    for (Rows r = platform::db::stream(tr, kCidadesZ2E, periodo); !r.eof(); r.next()) {
        if (avanca)
            avanca(2, ++feitos);
        a.cidades << LinhaCidadeZ2E(textoCampoZ2E(r[0]), textoCampoZ2E(r[1]));
    }
    feitos = 0;
    for (Rows r = platform::db::stream(tr, kClientesZ2E, periodo); !r.eof(); r.next()) {
        if (avanca)
            avanca(3, ++feitos);
        ClienteZ2E c;
        c.cdPessoa = textoCampoZ2E(r[0]);
        c.nmPesquisa = textoCampoZ2E(r[1]);
        c.cnpjCpf = textoCampoZ2E(r[2]);
        c.dtCadastro = dataCampoZ2E(r[3]);
        c.logradouro = textoCampoZ2E(r[4]);
        c.numero = textoCampoZ2E(r[5]);
        c.cep = textoCampoZ2E(r[6]);
        c.nmCidade = textoCampoZ2E(r[7]);
        c.sgEstado = textoCampoZ2E(r[8]);
        c.nmRegiaoVenda = textoCampoZ2E(r[9]);
        a.clientes << LinhaClienteZ2E(c);
    }
    return a;
}

void GravaArquivosZ2E(const QString& pasta, const ArquivosZ2E& arquivos)
{
    if (!QDir().mkpath(pasta))
        throw ErroArquivoZ2E(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta));
    const std::pair<QString, const QStringList*> lista[] = {{QStringLiteral("Vendas.txt"), &arquivos.vendas},
                                                            {QStringLiteral("Cidades.txt"), &arquivos.cidades},
                                                            {QStringLiteral("Clientes.txt"), &arquivos.clientes}};
    std::vector<std::unique_ptr<QSaveFile>> abertos;
    for (const auto& [nome, linhas] : lista) {
        auto arquivo = std::make_unique<QSaveFile>(QDir(pasta).filePath(nome));
        const QByteArray bytes = TextoZ2E(*linhas);
        if (!arquivo->open(QIODevice::WriteOnly) || arquivo->write(bytes) != bytes.size())
            throw ErroArquivoZ2E(QDir::toNativeSeparators(arquivo->fileName()) + QStringLiteral(": ") + arquivo->errorString());
        abertos.push_back(std::move(arquivo));
    }
    // All three are written: each takes its own name.
    for (auto& arquivo : abertos)
        if (!arquivo->commit())
            throw ErroArquivoZ2E(QDir::toNativeSeparators(arquivo->fileName()) + QStringLiteral(": ") + arquivo->errorString());
}

}  // namespace integrations
