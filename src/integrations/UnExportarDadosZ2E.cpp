#include "integrations/UnExportarDadosZ2E.h"

#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "stock/UnFuncoesEstoque.h"

#include <QDir>
#include <QSaveFile>
#include <QStringEncoder>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace integrations {

using platform::db::Field;
using platform::db::Rows;

namespace {

// The characters Windows-1252 puts in 0x80-0x9F.
const char16_t kEspeciaisZ2E[] = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";

bool cabeEm1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char16_t e : kEspeciaisZ2E)
        if (e != 0 && c == e)
            return true;
    return false;
}

QString textoCampoZ2E(const Field& f) { return f.isNull() ? QString() : f.asString(); }
QDate dataCampoZ2E(const Field& f) { return f.isNull() ? QDate() : f.asDate(); }

}  // namespace

QString LinhaZ2E(const QStringList& campos)
{
    QString linha(QLatin1Char('|'));
    for (const QString& c : campos) {
        linha += c;
        linha += QLatin1Char('|');
    }
    return linha;
}

QString ValorZ2E(const Decimal& valor) { return platform::formatFloat(valor, QStringLiteral("###0.00")); }
QString QuantidadeZ2E(const Decimal& quantidade) { return platform::formatFloat(quantidade, QStringLiteral("###0")); }
QString DataZ2E(const QDate& data)
{
    return (data.isValid() ? data : QDate(1899, 12, 30)).toString(QStringLiteral("dd/MM/yyyy"));
}

QByteArray TextoZ2E(const QStringList& linhas)
{
    QStringEncoder cp1252("Windows-1252");
    QByteArray bytes;
    for (const QString& linha : linhas) {
        bool cabe = true;
        for (QChar c : linha)
            if (c.unicode() >= 0x80 && !cabeEm1252(c.unicode())) {
                cabe = false;
                break;
            }
        if (cabe) {
            bytes += cp1252.encode(linha);
        } else {
            QString texto;
            texto.reserve(linha.size());
            for (char32_t c : linha.toUcs4())
                texto += cabeEm1252(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
            bytes += cp1252.encode(texto);
        }
        bytes.append("\r\n", 2);
    }
    return bytes;
}

QString LinhaVendaZ2E(const VendaZ2E& v)
{
    return LinhaZ2E({v.cdRep,
                     v.nmRep,
                     v.sgEstado,
                     v.nmCidade,
                     v.nmCliente,
                     v.cep,
                     v.cnpjCpf,
                     v.logradouro,
                     v.nrEnd,
                     QString(),
                     v.nmTpProduto,
                     v.cdCentroCusto,
                     v.nmCentroCusto,
                     v.sgGrProduto,
                     v.nmGrProduto,
                     v.cdProduto,
                     v.nmProduto,
                     DataZ2E(v.dtCadastro),
                     DataZ2E(v.dtEmissao),
                     v.nrNotaFiscal,
                     ValorZ2E(v.desconto),
                     QuantidadeZ2E(v.quantidade),
                     ValorZ2E(v.preco),
                     ValorZ2E(v.custo),
                     ValorZ2E(v.total),
                     QString(),
                     v.nmRegiaoVenda,
                     QString(),
                     QString(),
                     ValorZ2E(v.descontoNF),
                     ValorZ2E(v.comissaoVendedor),
                     ValorZ2E(v.comissaoAdicional)});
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

// The sold items of the period, one row per item: the highest of the
// product's price-table prices comes from one grouped read of the prices;
// the average cost on the exit day is read afterwards per company
// (stock::CustosMediosPeriodo), not by a procedure call per item.
const QString kVendasZ2E = QStringLiteral(
    "select nf.id_nf_comercio, item.id_nf_comercio_item, rep.cd_pessoa as cd_rep, rep.nm_pesquisa as nm_rep, cid.sg_estado,"
    " cid.nm_cidade, cli.nm_pesquisa as nm_cliente, endp.no_cep as cep, cli.no_cnpj_cpf as cnpj_cpf,"
    " endp.nm_logradouro as logradouro, endp.ds_numero as nr_end, tpro.nm_tp_produto, cc.cd_centro_custo, cc.nm_centro_custo,"
    " gpro.sg_gr_produto, gpro.nm_gr_produto, pro.cd_produto, pro.nm_produto, cli.dt_cadastro, nf.dt_emissao, nf.nr_nota_fiscal,"
    " item.qt_produto, pre.vl_preco,"
    " (case when item.vl_unitario >= pre.vl_preco then 0"
    "  else ((pre.vl_preco - item.vl_unitario) / pre.vl_preco) * 100 end) as desconto,"
    " (case when nf.vl_produtos > 0 then (nf.vl_desconto / nf.vl_produtos) * 100 else 0 end) as po_desconto_nf,"
    " item.vl_total, reg.nm_regiao_venda,"
    " (case when nat.st_comissao_pagar = 'S' then item.po_comissao else 0 end) as po_comissao_vendedor,"
    " nf.st_comissao_ad2, nf.st_comissao_ad3, nf.st_comissao_ad4, nf.st_comissao_ad5,"
    " nf.po_comissao2, nf.po_comissao3, nf.po_comissao4, nf.po_comissao5, nat.st_comissao_pagar,"
    " nf.id_empresa, item.id_produto, nf.dt_saida_entrada"
    " from mov_nf_comercio nf"
    " left join mov_nf_comercio_item item on (nf.id_nf_comercio = item.id_nf_comercio)"
    " left join tab_nat_operacao nat on (nf.id_nat_operacao = nat.id_nat_operacao)"
    " left join cad_pessoa cli on (nf.id_destinatario_remetente = cli.id_pessoa)"
    " left join tab_regiao_venda reg on (cli.id_regiao_venda = reg.id_regiao_venda)"
    " left join cad_end_pessoa endp on (nf.id_end_faturamento = endp.id_end_pessoa)"
    " left join tab_cidade cid on (nf.id_cidade = cid.id_cidade)"
    " left join cad_pessoa rep on (nf.id_vendedor = rep.id_pessoa)"
    " left join cad_produto pro on (item.id_produto = pro.id_produto)"
    " left join tab_tipo_produto tpro on (pro.id_tp_produto = tpro.id_tp_produto)"
    " left join tab_centro_custo cc on (pro.id_centro_custo = cc.id_centro_custo)"
    " left join tab_grupo_produto gpro on (pro.id_gr_produto = gpro.id_gr_produto)"
    " left join (select pt.id_produto, max(pt.vl_preco) as vl_preco from tab_preco_tabela pt group by pt.id_produto) pre"
    " on (item.id_produto = pre.id_produto)"
    " where nf.st_devolvido <> 'S' and nat.st_estat_venda = 'S' and nf.id_st_nf = 3"
    " and nf.dt_emissao between :dt_ini and :dt_fim"
    " order by nf.id_nf_comercio, item.id_nf_comercio_item");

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
    struct ItemCustoZ2E {
        int empresa = 0;
        std::optional<int> produto;
        QDate dia;
    };
    std::vector<VendaZ2E> vendas;
    std::vector<ItemCustoZ2E> itens;
    std::map<int, std::pair<QDate, QDate>> diasEmpresa;
    // An operation without items gives a row without an item key; it gives
    // a line (product fields empty, amounts zero) only right after an item.
    qint64 ultimoItem = 0;
    for (Rows r = platform::db::stream(tr, kVendasZ2E, periodo); !r.eof(); r.next()) {
        if (avanca)
            avanca(1, ++feitos);
        const qint64 item = r[1].isNull() ? 0 : r[1].asInt64();
        if (item == ultimoItem)
            continue;
        ultimoItem = item;
        VendaZ2E v;
        v.cdRep = textoCampoZ2E(r[2]);
        v.nmRep = textoCampoZ2E(r[3]);
        v.sgEstado = textoCampoZ2E(r[4]);
        v.nmCidade = textoCampoZ2E(r[5]);
        v.nmCliente = textoCampoZ2E(r[6]);
        v.cep = textoCampoZ2E(r[7]);
        v.cnpjCpf = textoCampoZ2E(r[8]);
        v.logradouro = textoCampoZ2E(r[9]);
        v.nrEnd = textoCampoZ2E(r[10]);
        v.nmTpProduto = textoCampoZ2E(r[11]);
        v.cdCentroCusto = textoCampoZ2E(r[12]);
        v.nmCentroCusto = textoCampoZ2E(r[13]);
        v.sgGrProduto = textoCampoZ2E(r[14]);
        v.nmGrProduto = textoCampoZ2E(r[15]);
        v.cdProduto = textoCampoZ2E(r[16]);
        v.nmProduto = textoCampoZ2E(r[17]);
        v.dtCadastro = dataCampoZ2E(r[18]);
        v.dtEmissao = dataCampoZ2E(r[19]);
        v.nrNotaFiscal = textoCampoZ2E(r[20]);
        v.quantidade = r[21].asDecimal();
        v.preco = r[22].asDecimal();
        v.desconto = r[23].asDecimal();
        v.descontoNF = r[24].asDecimal();
        v.total = r[25].asDecimal();
        v.nmRegiaoVenda = textoCampoZ2E(r[26]);
        v.comissaoVendedor = r[27].asDecimal();
        v.comissaoAdicional = ComissaoAdicionalZ2E(
            textoCampoZ2E(r[36]) == QLatin1String("S"),
            {textoCampoZ2E(r[28]), textoCampoZ2E(r[29]), textoCampoZ2E(r[30]), textoCampoZ2E(r[31])},
            {r[32].asDecimal(), r[33].asDecimal(), r[34].asDecimal(), r[35].asDecimal()});
        ItemCustoZ2E c;
        c.empresa = r[37].asInteger();
        if (!r[38].isNull())
            c.produto = r[38].asInteger();
        c.dia = dataCampoZ2E(r[39]);
        if (c.produto && c.dia.isValid()) {
            auto [dias, novo] = diasEmpresa.try_emplace(c.empresa, c.dia, c.dia);
            if (!novo) {
                dias->second.first = std::min(dias->second.first, c.dia);
                dias->second.second = std::max(dias->second.second, c.dia);
            }
        }
        vendas.push_back(std::move(v));
        itens.push_back(c);
    }
    if (vendas.empty())
        return a;
    // The average unit cost of each item's product in its company at the
    // end of the exit day, as rpe_individual gives it; an operation without
    // items has no product and no cost.
    stock::CustosMediosPeriodo custos(tr);
    for (const auto& [empresa, dias] : diasEmpresa)
        custos.carrega(empresa, dias.first, dias.second);
    a.vendas.reserve(qsizetype(vendas.size()));
    for (size_t i = 0; i < vendas.size(); ++i) {
        if (itens[i].produto)
            vendas[i].custo = custos.unitario(itens[i].empresa, *itens[i].produto, itens[i].dia);
        a.vendas << LinhaVendaZ2E(vendas[i]);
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
