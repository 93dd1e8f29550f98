#include "commercial/UnComissaoDocumento.h"

#include "finance/UnRateioComissao.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresOperacao.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace commercial {

using platform::db::dec;
using platform::db::Rows;
namespace ui = platform::ui;

// The header as the commission steps read it.
struct CabecalhoComissaoCalculo {
    int idEmpresa = 0, idNatOperacao = 0, idPlanoPagto = 0, idDestinatario = 0;
    std::array<int, 5> pessoas{};       // ID_VENDEDOR, ID_VENDEDOR2 ... 5
    std::array<Decimal, 5> percentuais{};  // PO_COMISSAO, PO_COMISSAO2 ... 5
    std::array<QString, 5> adicionais;  // (none), ST_COMISSAO_AD2 ... 5
    std::array<QString, 5> antecipacao;  // ST_CREDITO_FAT, ST_CREDITO_FAT2 ... 5
    Decimal vlDesconto, vlProdutos;
    QString fixarAntecipacao;
    int tipo = 0;  // the type's id_sugerir_comissao
    QString stComissao, supervisorVariaProduto;
};

namespace {

const QString kSim = QStringLiteral("S");
const Decimal kCem = Decimal::fromInt64(100);


CabecalhoComissaoCalculo comLeCabecalho(platform::db::Transaction& tr, int idNfComercio)
{
    Rows q = open(tr,
                  QStringLiteral(
                      "select n.id_empresa, n.id_nat_operacao, coalesce(n.id_plano_pagto, 0),"
                      " coalesce(n.id_destinatario_remetente, 0), coalesce(n.id_vendedor, 0), coalesce(n.id_vendedor2, 0),"
                      " coalesce(n.id_vendedor3, 0), coalesce(n.id_vendedor4, 0), coalesce(n.id_vendedor5, 0),"
                      " n.po_comissao, n.po_comissao2, n.po_comissao3, n.po_comissao4, n.po_comissao5,"
                      " n.st_comissao_ad2, n.st_comissao_ad3, n.st_comissao_ad4, n.st_comissao_ad5,"
                      " n.st_credito_fat, n.st_credito_fat2, n.st_credito_fat3, n.st_credito_fat4, n.st_credito_fat5,"
                      " n.vl_desconto, n.vl_produtos, n.st_fixar_antecipacao, coalesce(t.id_sugerir_comissao, 0),"
                      " t.st_comissao, t.st_comissao_superv_varia_prod from mov_nf_comercio n left join"
                      " tab_nat_operacao t on (t.id_nat_operacao = n.id_nat_operacao) where n.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    CabecalhoComissaoCalculo c;
    if (q.eof())
        return c;
    c.idEmpresa = q[0].asInteger();
    c.idNatOperacao = q[1].asInteger();
    c.idPlanoPagto = q[2].asInteger();
    c.idDestinatario = q[3].asInteger();
    for (int n = 0; n < 5; ++n) {
        c.pessoas[size_t(n)] = q[4 + n].asInteger();
        c.percentuais[size_t(n)] = q[9 + n].asDecimal();
        c.antecipacao[size_t(n)] = q[18 + n].asString();
        if (n > 0)
            c.adicionais[size_t(n)] = q[13 + n].asString();
    }
    c.vlDesconto = q[23].asDecimal();
    c.vlProdutos = q[24].asDecimal();
    c.fixarAntecipacao = q[25].asString();
    c.tipo = q[26].asInteger();
    c.stComissao = q[27].asString();
    c.supervisorVariaProduto = q[28].asString();
    return c;
}

QString comPercentual(Decimal v) { return v.toBrazilian(2, false) + QStringLiteral("%"); }

void comGravaLinha(platform::db::Transaction& tr, int idItem, Decimal percentual)
{
    exec(tr, QStringLiteral("update mov_nf_comercio_item set po_comissao = :po where id_nf_comercio_item = :id"),
         {{QStringLiteral("po"), dec(percentual)}, {QStringLiteral("id"), idItem}});
}

}  // namespace

// A product line with its product, as the suggestion reads it.
struct LinhaComissaoCalculo {
    int idNfComercio = 0, idProduto = 0, fabricante = 0;
    Decimal unitario, poLinha, poSupervisor, poProduto, custo, minimo;
    bool fixada = false;
    int noItem = 0;
};

// A band of a product's price ranges: from the price up.
struct FaixaPrecoProduto {
    Decimal preco;
    QString faixa;
};

struct MatrizComissao::Documento {
    int idNfComercio = 0;
    CabecalhoComissaoCalculo cab;
    Decimal maximo;
    // The lines with their products, read at once; each suggestion keeps
    // its line's commission up to date here.
    std::unordered_map<int, LinhaComissaoCalculo> linhas;
    // The rules, each read once, when a line first needs it.
    bool margensLidas = false;
    std::vector<std::pair<Decimal, Decimal>> margens;  // kind 2: the seller's margin, commission; highest first
    bool tabelaLida = false;
    std::optional<std::pair<int, QString>> tabela;  // kind 3: the seller's table
    std::map<int, std::vector<FaixaPrecoProduto>> faixasProduto;  // kind 3: highest first
    std::vector<std::pair<QString, Decimal>> faixasTabela;        // kind 3: upper(trim(band)), commission
    bool taxasLidas = false;
    // kind 6: (person, maker or null) -> the rate; the first row of each.
    std::map<std::pair<int, std::optional<int>>, Decimal> taxas;
    std::map<int, QString> nomes;
    std::map<int, int> escalonamento;  // kind 7: person -> escalated table (0: none)
};

namespace {

// The document's header, the highest commission and every product line with
// its product: three statements for the whole document.
std::shared_ptr<MatrizComissao::Documento> comLeDocumento(platform::db::Transaction& tr, int idNfComercio)
{
    auto doc = std::make_shared<MatrizComissao::Documento>();
    doc->idNfComercio = idNfComercio;
    doc->cab = comLeCabecalho(tr, idNfComercio);
    doc->maximo = platform::db::scalarOr<Decimal>(tr, QStringLiteral("select first 1 po_comissao_max from tab_parametro"),
                                                  {}, Decimal());
    Rows l = platform::db::stream(
        tr,
        QStringLiteral("select i.id_nf_comercio_item, coalesce(i.id_produto, 0), i.vl_unitario, i.st_manter_comissao,"
                       " i.po_comissao, i.po_comissao_supervisor, i.no_item, p.po_comissao, p.vl_custo,"
                       " p.vl_minimo, coalesce(p.id_fabrica, 0) from mov_nf_comercio_item i left join cad_produto p"
                       " on (p.id_produto = i.id_produto) where i.id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    for (; !l.eof(); l.next()) {
        LinhaComissaoCalculo& linha = doc->linhas[l[0].asInteger()];
        linha.idNfComercio = idNfComercio;
        linha.idProduto = l[1].asInteger();
        linha.unitario = l[2].asDecimal();
        linha.fixada = l[3].asString() == kSim;
        linha.poLinha = l[4].asDecimal();
        linha.poSupervisor = l[5].asDecimal();
        linha.noItem = l[6].asInteger();
        linha.poProduto = l[7].asDecimal();
        linha.custo = l[8].asDecimal();
        linha.minimo = l[9].asDecimal();
        linha.fabricante = l[10].asInteger();
    }
    return doc;
}

// Kind 2: the seller's margins with their commissions, highest first.
const std::vector<std::pair<Decimal, Decimal>>& comMargens(platform::db::Transaction& tr, MatrizComissao::Documento& doc,
                                                           int vendedor)
{
    if (!doc.margensLidas) {
        doc.margensLidas = true;
        Rows q = open(tr,
                      QStringLiteral("select po_margem, po_comissao from tab_comissao where id_vendedor = :vendedor"
                                     " and po_margem is not null order by po_margem desc"),
                      {{QStringLiteral("vendedor"), vendedor}});
        for (; !q.eof(); q.next())
            doc.margens.emplace_back(q[0].asDecimal(), q[1].asDecimal());
    }
    return doc.margens;
}

// Kind 3: the seller's commission table, with its bands and the price bands
// of the document's products (read once, whether or not the seller has a table).
const std::optional<std::pair<int, QString>>& comTabelaVendedor(platform::db::Transaction& tr,
                                                                MatrizComissao::Documento& doc, int vendedor)
{
    if (doc.tabelaLida)
        return doc.tabela;
    doc.tabelaLida = true;
    {
        Rows t = open(tr,
                      QStringLiteral("select cv.id_comissao_vendedor, cv.nm_comissao_vendedor from cad_pessoa p"
                                     " inner join tab_comissao_vendedor cv on (cv.id_comissao_vendedor ="
                                     " p.id_comissao_vendedor) where p.id_pessoa = :vendedor"),
                      {{QStringLiteral("vendedor"), vendedor}});
        if (!t.eof())
            doc.tabela = std::pair{t[0].asInteger(), t[1].asString()};
    }
    {
        Rows f = open(tr,
                      QStringLiteral("select distinct f.id_faixa_preco, f.id_produto, f.vl_faixa_preco, f.ds_faixa_preco"
                                     " from mov_nf_comercio_item i inner join tab_faixa_preco f on (f.id_produto ="
                                     " i.id_produto) where i.id_nf_comercio = :id and f.vl_faixa_preco is not null"
                                     " order by f.vl_faixa_preco desc, f.id_faixa_preco"),
                      {{QStringLiteral("id"), doc.idNfComercio}});
        for (; !f.eof(); f.next())
            doc.faixasProduto[f[1].asInteger()].push_back({f[2].asDecimal(), f[3].asString()});
    }
    if (doc.tabela) {
        Rows c = open(tr,
                      QStringLiteral("select upper(trim(ds_faixa_preco)), po_comissao from tab_comissao_vendedor_faixa"
                                     " where id_comissao_vendedor = :tabela"),
                      {{QStringLiteral("tabela"), doc.tabela->first}});
        for (; !c.eof(); c.next())
            doc.faixasTabela.emplace_back(c[0].asString(), c[1].asDecimal());
    }
    return doc.tabela;
}

// Kind 6: the person's rate for the maker, else the person's general rate
// (0 for none); the rates of the header's persons are read once.
Decimal comTaxaVendedor(platform::db::Transaction& tr, MatrizComissao::Documento& doc, int pessoa, int fabricante)
{
    if (!doc.taxasLidas) {
        doc.taxasLidas = true;
        QStringList pessoas;
        for (const int p : doc.cab.pessoas)
            if (p > 0)
                pessoas << QString::number(p);
        if (!pessoas.isEmpty()) {
            // The ids are the header's integers.
            Rows q = open(tr,
                          QStringLiteral("select id_vendedor, id_fabricante, po_comissao from tab_comissao_por_vendedor"
                                         " where id_empresa = :empresa and id_vendedor in (%1)")
                              .arg(pessoas.join(QLatin1Char(','))),
                          {{QStringLiteral("empresa"), doc.cab.idEmpresa}});
            for (; !q.eof(); q.next())
                doc.taxas.try_emplace({q[0].asInteger(), q[1].isNull() ? std::nullopt : std::optional<int>(q[1].asInteger())},
                                      q[2].asDecimal());
        }
    }
    if (const auto t = doc.taxas.find({pessoa, fabricante}); t != doc.taxas.end())
        return t->second;
    if (const auto t = doc.taxas.find({pessoa, std::nullopt}); t != doc.taxas.end())
        return t->second;
    return Decimal();
}

}  // namespace

MatrizComissao& matrizComissaoCalculo()
{
    static MatrizComissao matriz;
    return matriz;
}

void IniciaComissoesCalculo() { matrizComissaoCalculo() = MatrizComissao{}; }

void SugereComissaoFaixaPreco(platform::db::Transaction& tr, int idItem, bool perguntar, fiscal::DecisoesCalculo& decisoes,
                              MatrizComissao& matriz)
{
    LinhaComissaoCalculo* linha = nullptr;
    if (matriz.documento)
        if (const auto achou = matriz.documento->linhas.find(idItem); achou != matriz.documento->linhas.end())
            linha = &achou->second;
    if (!linha) {
        // A line of another document: its document is read with all its lines.
        const int documento = platform::db::scalarOr<int>(
            tr, QStringLiteral("select id_nf_comercio from mov_nf_comercio_item where id_nf_comercio_item = :id"),
            {{QStringLiteral("id"), idItem}}, 0);
        if (documento == 0)
            throw platform::SilentAbort();
        if (!matriz.documento || matriz.documento->idNfComercio != documento)
            matriz.documento = comLeDocumento(tr, documento);
        if (const auto achou = matriz.documento->linhas.find(idItem); achou != matriz.documento->linhas.end())
            linha = &achou->second;
    }
    // 1.
    if (!linha || linha->idProduto == 0)
        throw platform::SilentAbort();
    MatrizComissao::Documento& doc = *matriz.documento;
    const int idProduto = linha->idProduto;
    const Decimal unitario = linha->unitario;
    const bool fixada = linha->fixada;
    Decimal& poLinha = linha->poLinha;
    const Decimal poSupervisor = linha->poSupervisor;
    const QString noItem = QString::number(linha->noItem);
    const Decimal poProduto = linha->poProduto;
    const Decimal custo = linha->custo;
    const Decimal minimo = linha->minimo;
    const int fabricante = linha->fabricante;
    const CabecalhoComissaoCalculo& cab = matriz.documento->cab;
    const int vendedor = cab.pessoas[0];

    // 2-3. A commission fixed by hand is not suggested again.
    if (!fixada) {
        Decimal sugestao;
        switch (cab.tipo) {
        case 1: sugestao = poProduto; break;
        case 2:
            if (custo > Decimal() && unitario > Decimal()) {
                // (unitário / custo - 1) x 100 to four places, worked out as
                // (unitário - custo) x 100 / custo: the quotient first would
                // keep only four places of the ratio, and a margin just under
                // a band's would reach it.
                const Decimal margemRegra = (unitario - custo) * kCem / custo;
                for (const auto& [faixa, comissao] : comMargens(tr, doc, vendedor))
                    if (faixa <= margemRegra) {
                        sugestao = comissao;
                        break;
                    }
            }
            break;
        case 3: {
            const std::optional<std::pair<int, QString>>& tabela = comTabelaVendedor(tr, doc, vendedor);
            if (!tabela)
                decisoes.avisar(QStringLiteral("Não foi informada a tabela de comissão do vendedor."), ui::Icon::Warning);
            const FaixaPrecoProduto* faixaProduto = nullptr;
            if (const auto fp = doc.faixasProduto.find(idProduto); fp != doc.faixasProduto.end())
                for (const FaixaPrecoProduto& f : fp->second)
                    if (f.preco <= unitario) {
                        faixaProduto = &f;
                        break;
                    }
            if (tabela && faixaProduto) {
                const QString& nomeTabela = tabela->second;
                const QString faixa = faixaProduto->faixa.trimmed();
                const auto c = std::find_if(doc.faixasTabela.begin(), doc.faixasTabela.end(),
                                            [&](const auto& f) { return f.first == faixa.toUpper(); });
                if (c == doc.faixasTabela.end())
                    decisoes.avisar(QStringLiteral("Comissão não definida para a tabela ") + nomeTabela
                                        + QStringLiteral(" e faixa de preço ") + faixa,
                                    ui::Icon::Warning);
                else
                    sugestao = c->second;
            } else {
                comGravaLinha(tr, idItem, Decimal());
                poLinha = Decimal();
                decisoes.avisar(QStringLiteral(" Não existe sugestão de comissão do item ") + noItem
                                    + QStringLiteral(" para esta faixa de preço."),
                                ui::Icon::Warning);
            }
            break;
        }
        case 5:
            if (minimo.isZero())
                decisoes.avisar(QStringLiteral(" Não foi informado o preço mínimo do item ") + noItem, ui::Icon::Warning);
            break;
        case 6: {
            RateioLinhaComissao& linha = matriz.linhas[idItem];
            linha = RateioLinhaComissao{};
            for (int n = 0; n < 5; ++n) {
                const int pessoa = cab.pessoas[size_t(n)];
                if (pessoa < 1)
                    continue;
                const Decimal taxa = comTaxaVendedor(tr, doc, pessoa, fabricante);
                if (taxa > Decimal()) {
                    ++linha.comissionados;
                    linha.percentuais[size_t(n)] = taxa;
                } else {
                    auto [nomeLido, novo] = doc.nomes.try_emplace(pessoa);
                    if (novo)
                        nomeLido->second = platform::db::scalarOr<QString>(
                            tr, QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                            {{QStringLiteral("id"), pessoa}}, QString());
                    const QString& nome = nomeLido->second;
                    decisoes.avisar(QStringLiteral("Não foi encontrada a comissão do vendedor: ") + nome
                                        + QStringLiteral(" para o item Nº: ") + noItem,
                                    ui::Icon::Warning);
                }
            }
            break;
        }
        default: break;
        }
        // 4-5.
        if (cab.tipo != 0 && cab.tipo != 4 && poLinha != sugestao) {
            if (perguntar) {
                if (decisoes.perguntar(QStringLiteral("Sugestão para Comissão : ") + comPercentual(sugestao)
                                           + QStringLiteral(". Atualizar a comissão do produto?"),
                                       ui::Icon::Question)) {
                    comGravaLinha(tr, idItem, sugestao);
                    poLinha = sugestao;
                }
            } else {
                comGravaLinha(tr, idItem, sugestao);
                poLinha = sugestao;
            }
        }
    }
    // 6.
    const Decimal maximo = doc.maximo;
    if (maximo > Decimal() && poLinha > maximo)
        decisoes.avisar(QStringLiteral("A comissão do item ") + noItem
                            + QStringLiteral(" ultrapassou a comissão máxima permitida de ") + comPercentual(maximo)
                            + QStringLiteral(". Peça autorização do seu superior para a realização desta operação."),
                        ui::Icon::Warning);
    // 7.
    if (poLinha.isZero() && cab.stComissao == kSim && (cab.tipo < 4 || cab.tipo > 7))
        decisoes.avisar(QStringLiteral("A comissão de venda do item ") + noItem + QStringLiteral(" ficou zerada."),
                        ui::Icon::Warning);
    // 8.
    if (poSupervisor.isZero() && cab.supervisorVariaProduto == kSim)
        decisoes.avisar(QStringLiteral("A comissão do supervisor do item ") + noItem + QStringLiteral(" ficou zerada."),
                        ui::Icon::Warning);
    // 9.
    if (cab.tipo == 7) {
        static const char* const quem[] = {"vendedor", "supervisor", "comissionado 3", "comissionado 4", "comissionado 5"};
        for (int n = 0; n < 5; ++n) {
            const int pessoa = cab.pessoas[size_t(n)];
            if (pessoa == 0)
                continue;
            auto [escalonamento, novo] = doc.escalonamento.try_emplace(pessoa, 0);
            if (novo)
                escalonamento->second = platform::db::scalarOr<int>(
                    tr, QStringLiteral("select coalesce(id_comissao_escalonamento, 0) from cad_pessoa where id_pessoa = :id"),
                    {{QStringLiteral("id"), pessoa}}, 0);
            const int tabela = escalonamento->second;
            if (tabela == 0)
                ui::refuse(QStringLiteral("Faltou informar a Tabela de Escalonamento de Comissão do ")
                               + QString::fromLatin1(quem[n]),
                           ui::Icon::Error);
        }
    }
}

void CalculaComissaoCondicaoPagto(platform::db::Transaction& tr, int idNfComercio, Decimal somaProdutos,
                                  fiscal::DecisoesCalculo& decisoes)
{
    const CabecalhoComissaoCalculo cab = comLeCabecalho(tr, idNfComercio);
    // 1.
    const Decimal razao = somaProdutos > Decimal() ? cab.vlDesconto / somaProdutos : Decimal();
    struct Linha {
        int id = 0;
        Decimal unitario, poComissao, venda;
        bool fixada = false;
        QString codigo;
    };
    std::vector<Linha> linhas;
    {
        Rows q = open(tr,
                      QStringLiteral("select i.id_nf_comercio_item, i.vl_unitario, i.po_comissao, i.st_manter_comissao,"
                                     " p.vl_venda, p.cd_produto from mov_nf_comercio_item i left join cad_produto p on"
                                     " (p.id_produto = i.id_produto) where i.id_nf_comercio = :id"
                                     " order by i.no_item, i.id_nf_comercio_item"),
                      {{QStringLiteral("id"), idNfComercio}});
        for (; !q.eof(); q.next())
            linhas.push_back({q[0].asInteger(), q[1].asDecimal(), q[2].asDecimal(), q[4].asDecimal(),
                              q[3].asString() == kSim, q[5].asString().trimmed()});
    }
    // The lookups in their order; one without the header's seller or plan
    // is left out. Rows without a maximum come after those with one.
    struct Busca {
        bool vendedor;  // the header's seller (else: no seller)
        bool plano;     // the header's plan (else: no plan)
    };
    std::vector<Busca> buscas;
    for (const Busca b : {Busca{true, true}, Busca{true, false}, Busca{false, true}, Busca{false, false}})
        if ((!b.vendedor || cab.pessoas[0] != 0) && (!b.plano || cab.idPlanoPagto != 0))
            buscas.push_back(b);
    // The company's rows for the header's seller and plan, or for none, read
    // once: each row by whether it names the seller and the plan.
    struct RegraCondicao {
        bool vendedor, plano;
        std::optional<Decimal> descontoMax;
        Decimal comissao;
    };
    std::vector<RegraCondicao> regras;
    if (!linhas.empty()) {
        Rows q = open(tr,
                      QStringLiteral("select id_vendedor, id_plano_pagto, po_desconto_max, po_comissao"
                                     " from tab_comissao_cond_pagto where id_empresa = :empresa"
                                     " and (id_vendedor = :vendedor or id_vendedor is null)"
                                     " and (id_plano_pagto = :plano or id_plano_pagto is null)"
                                     " order by id_comissao_cond_pagto"),
                      {{QStringLiteral("empresa"), cab.idEmpresa},
                       {QStringLiteral("vendedor"), cab.pessoas[0]},
                       {QStringLiteral("plano"), cab.idPlanoPagto}});
        for (; !q.eof(); q.next())
            regras.push_back({!q[0].isNull(), !q[1].isNull(),
                              q[2].isNull() ? std::nullopt : std::optional<Decimal>(q[2].asDecimal()), q[3].asDecimal()});
    }
    for (const Linha& l : linhas) {
        const QString zerada = QStringLiteral("O produto ") + l.codigo + QStringLiteral(" ficou com comissão zero.");
        if (l.fixada) {
            if (l.poComissao.isZero())
                decisoes.avisar(zerada, ui::Icon::Warning);
            continue;
        }
        const Decimal liquido = (l.unitario * (Decimal::fromInt64(1) - razao)).rounded(2);
        const Decimal desconto = l.venda > liquido ? l.venda - liquido : Decimal();
        const Decimal poDesconto = l.venda > Decimal() ? (desconto / l.venda * kCem).rounded(2) : Decimal();
        Decimal comissao;
        bool achou = false;
        for (const Busca& b : buscas) {
            // The lowest maximum that covers the discount, else a row without one.
            const RegraCondicao* melhor = nullptr;
            for (const RegraCondicao& r : regras) {
                if (r.vendedor != b.vendedor || r.plano != b.plano)
                    continue;
                if (r.descontoMax && *r.descontoMax < poDesconto)
                    continue;
                if (!melhor || (r.descontoMax && (!melhor->descontoMax || *r.descontoMax < *melhor->descontoMax)))
                    melhor = &r;
            }
            if (melhor) {
                comissao = melhor->comissao;
                achou = true;
                break;
            }
        }
        if (!achou)
            decisoes.avisar(QStringLiteral("Não foi definida a comissão por condição de pagto do produto ") + l.codigo,
                            ui::Icon::Warning);
        if (comissao.isZero())
            decisoes.avisar(zerada, ui::Icon::Warning);
        comGravaLinha(tr, l.id, comissao);
    }
}

void AtualizaComissaoDocumento(platform::db::Transaction& tr, int idNfComercio, const MatrizComissao& matriz,
                               fiscal::DecisoesCalculo& decisoes, QString& sRetorno)
{
    const platform::db::Params porId{{QStringLiteral("id"), idNfComercio}};
    CabecalhoComissaoCalculo cab = comLeCabecalho(tr, idNfComercio);
    // 1. The supervisor's share from the lines.
    if (cab.supervisorVariaProduto == kSim) {
        Decimal soma;
        if (cab.vlProdutos > Decimal()) {
            Rows q = open(tr,
                          QStringLiteral("select vl_total, po_comissao_supervisor from mov_nf_comercio_item"
                                         " where id_nf_comercio = :id"),
                          porId);
            for (; !q.eof(); q.next())
                soma += q[0].asDecimal() * q[1].asDecimal() / kCem / cab.vlProdutos;
        }
        exec(tr, QStringLiteral("update mov_nf_comercio set po_comissao2 = :po where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec((soma * kCem).rounded(2))}, {QStringLiteral("id"), idNfComercio}});
        cab = comLeCabecalho(tr, idNfComercio);
    }
    // 2. The lines' commission and base.
    const bool freteNaBase = platform::db::scalarOr<QString>(
                                 tr, QStringLiteral("select first 1 st_comissao_frete_despesa from tab_parametro"), {},
                                 QString())
                             == kSim;
    Decimal comissao, base, reducao;
    {
        Rows q = open(tr,
                      QStringLiteral("select qt_produto, vl_unitario, st_frete_incluso, vl_frete_unit, po_comissao,"
                                     " vl_unit_reducao_comissao from mov_nf_comercio_item where id_nf_comercio = :id"),
                      porId);
        for (; !q.eof(); q.next()) {
            const Decimal frete = q[2].asString() == kSim && !freteNaBase ? q[3].asDecimal() : Decimal();
            const Decimal linha = q[0].asDecimal() * (q[1].asDecimal() - frete);
            base += linha;
            comissao += linha * q[4].asDecimal() / kCem;
            reducao += q[0].asDecimal() * q[5].asDecimal();
        }
    }
    Decimal somaComissao = comissao - reducao;
    if (somaComissao < Decimal())
        somaComissao = Decimal();
    Decimal somaBase = base;
    // 3. The advance percentages.
    if (cab.fixarAntecipacao != kSim) {
        Decimal antecipacao;
        if (cab.idPlanoPagto != 0)
            antecipacao = platform::db::scalarOr<Decimal>(
                tr, QStringLiteral("select po_credito_fat from tab_plano_pagto where id_plano_pagto = :plano"),
                {{QStringLiteral("plano"), cab.idPlanoPagto}}, Decimal());
        if (!(antecipacao > Decimal()))
            antecipacao = RetornaPercentualCreditoFaturamento();
        static const char* const colunas[] = {"po_credito_fat", "po_credito_fat2", "po_credito_fat3", "po_credito_fat4",
                                              "po_credito_fat5"};
        for (int n = 0; n < 5; ++n)
            if (cab.antecipacao[size_t(n)] == kSim)
                exec(tr,
                     QStringLiteral("update mov_nf_comercio set %1 = :po where id_nf_comercio = :id")
                         .arg(QLatin1String(colunas[n])),
                     {{QStringLiteral("po"), dec(antecipacao)}, {QStringLiteral("id"), idNfComercio}});
    }
    // 4.
    Decimal valorComissao;
    if (cab.stComissao != kSim) {
        exec(tr, QStringLiteral("update mov_nf_comercio set vl_comissao = 0 where id_nf_comercio = :id"), porId);
    } else if (cab.tipo >= 0 && cab.tipo <= 4) {
        // 5. Kinds 0 to 4: the services join the lines.
        Rows s = open(tr,
                      QStringLiteral("select sum(vl_total_servico * po_comissao / 100), sum(vl_total_servico)"
                                     " from mov_nf_comercio_servico where id_nf_comercio = :id and po_comissao > 0"),
                      porId);
        somaComissao += s[0].asDecimal();
        somaBase += s[1].asDecimal();
        if (somaBase > Decimal())
            somaComissao = (Decimal::fromInt64(1) - cab.vlDesconto / somaBase) * somaComissao;
        Decimal vendedor;
        if (cab.vlProdutos > Decimal() && somaBase - cab.vlDesconto != Decimal())
            vendedor = somaComissao / (somaBase - cab.vlDesconto) * kCem;
        for (int n = 1; n < 5; ++n)
            if (cab.adicionais[size_t(n)] != kSim)
                vendedor -= cab.percentuais[size_t(n)];
        const Decimal sobreBase = somaBase > Decimal() ? somaComissao / somaBase * kCem : Decimal();
        exec(tr,
             QStringLiteral("update mov_nf_comercio set po_comissao = :po, vl_comissao = :vl, vl_po_produto_total = :total"
                            " where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec(vendedor)},
              {QStringLiteral("vl"), dec(somaComissao.rounded(2))},
              {QStringLiteral("total"), dec(sobreBase)},
              {QStringLiteral("id"), idNfComercio}});
        valorComissao = somaComissao.rounded(2);
        if (vendedor < Decimal())
            decisoes.avisar(QStringLiteral("O vendedor ficou com comissão negativa."), ui::Icon::Warning);
    } else if (cab.tipo == 5) {
        const auto propria = [&](int pessoa) {
            return platform::db::scalarOr<Decimal>(
                tr, QStringLiteral("select po_comissao from cad_pessoa where id_pessoa = :id"),
                {{QStringLiteral("id"), pessoa}}, Decimal());
        };
        const Decimal cliente = propria(cab.idDestinatario);
        const Decimal doVendedor = propria(cab.pessoas[0]);
        Decimal po;
        if (cliente > Decimal())
            po = cliente;
        else if (doVendedor > Decimal())
            po = cab.percentuais[0].isZero() ? doVendedor : cab.percentuais[0];
        exec(tr, QStringLiteral("update mov_nf_comercio set po_comissao = :po where id_nf_comercio = :id"),
             {{QStringLiteral("po"), dec(po)}, {QStringLiteral("id"), idNfComercio}});
    } else if (cab.tipo == 6) {
        // The split finds a line by its number; each line takes the rates
        // kept under its own id.
        TabelaRateioComissao tabela;
        Rows q = open(tr,
                      QStringLiteral("select id_nf_comercio_item, no_item from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id"),
                      porId);
        for (; !q.eof(); q.next()) {
            const int indice = q[1].asInteger() - 1;
            if (indice < 0)
                continue;
            if (size_t(indice) >= tabela.size())
                tabela.resize(size_t(indice) + 1);
            ComissaoItemRateio& item = tabela[size_t(indice)];
            if (const auto achou = matriz.linhas.find(q[0].asInteger()); achou != matriz.linhas.end()) {
                for (size_t n = 0; n < 5; ++n)
                    item.percentuais[n] = achou->second.percentuais[n];
                item.comissionados = achou->second.comissionados;
            }
        }
        RatearComissaoVendedores(idNfComercio, tabela, true, tr);
    }
    // 6. A commission needs a seller to be credited to.
    if (cab.stComissao == kSim)
        valorComissao = platform::db::scalarOr<Decimal>(
            tr, QStringLiteral("select vl_comissao from mov_nf_comercio where id_nf_comercio = :id"), porId, Decimal());
    if (valorComissao > Decimal() && cab.pessoas[0] == 0) {
        sRetorno = QStringLiteral("Erro");
        ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\rInforme Vendedor para Crédito da Comissão"),
                   ui::Icon::Warning);
    }
}

void PreencheComissionados(platform::db::Transaction& tr, platform::db::DataSet& nf)
{
    using platform::db::poe;
    if (!platform::db::editando(nf))
        nf.edit();
    const int vendedor = platform::db::inteiro(nf, "ID_VENDEDOR");
    static const char* const pessoasSlot[] = {"ID_VENDEDOR2", "ID_VENDEDOR3", "ID_VENDEDOR4", "ID_VENDEDOR5"};
    static const char* const percentuaisSlot[] = {"PO_COMISSAO2", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5"};
    static const char* const adicionaisSlot[] = {"ST_COMISSAO_AD2", "ST_COMISSAO_AD3", "ST_COMISSAO_AD4", "ST_COMISSAO_AD5"};
    static const char* const creditosSlot[] = {"ST_CREDITO_FAT2", "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5"};
    static const char* const antecipacoesSlot[] = {"PO_CREDITO_FAT2", "PO_CREDITO_FAT3", "PO_CREDITO_FAT4",
                                                   "PO_CREDITO_FAT5"};
    if (vendedor == 0) {
        poe(nf, "ST_CREDITO_FAT", QVariant());
        for (int n = 0; n < 4; ++n) {
            poe(nf, pessoasSlot[n], QVariant());
            poe(nf, percentuaisSlot[n], QVariant());
            poe(nf, adicionaisSlot[n], QVariant());
            poe(nf, creditosSlot[n], QVariant());
        }
        return;
    }
    // The register's row: the person's seller (or the person himself) and
    // the commissioned persons of slots 2 to 5.
    const QString colunas = QStringLiteral(
        "st_credito_fat, st_comiisao_ad2, po_comiss_super, st_credito_fat2, st_comiisao_ad3, po_comissao3,"
        " st_credito_fat3, st_comiisao_ad4, po_comissao4, st_credito_fat4, st_comiisao_ad5, po_comissao5,"
        " st_credito_fat5, coalesce(id_representante, 0), coalesce(id_comissionado3, 0), coalesce(id_comissionado4, 0),"
        " coalesce(id_comissionado5, 0)");
    const int cliente = platform::db::inteiro(nf, "ID_DESTINATARIO_REMETENTE");
    Rows rowCliente = open(tr,
                           QStringLiteral("select coalesce(id_vendedor, 0), ") + colunas
                               + QStringLiteral(" from cad_pessoa where id_pessoa = :id"),
                           {{QStringLiteral("id"), cliente}});
    Rows rowVendedor = open(tr,
                            QStringLiteral("select id_pessoa, ") + colunas
                                + QStringLiteral(" from cad_pessoa where id_pessoa = :id"),
                            {{QStringLiteral("id"), vendedor}});
    const Decimal parametro = RetornaPercentualCreditoFaturamento().rounded(0, platform::Decimal::Rounding::HalfEven);
    // 4.
    if (!rowVendedor.eof() && rowVendedor[0].asInteger() != 0 && platform::db::txt(nf, "ST_CREDITO_FAT") != kSim) {
        poe(nf, "ST_CREDITO_FAT", rowVendedor[1].asString());
        poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(RetornaPercentualCreditoFaturamento()));
    }
    // 5.
    Rows* origem = nullptr;
    if (!rowCliente.eof() && rowCliente[0].asInteger() == vendedor && rowCliente[14].asInteger() != 0)
        origem = &rowCliente;
    else if (!rowVendedor.eof() && rowVendedor[14].asInteger() != 0)
        origem = &rowVendedor;
    if (!origem)
        return;
    Rows& r = *origem;
    // Slot 1.
    if (r[0].asInteger() != 0) {
        poe(nf, "ST_CREDITO_FAT", r[1].asString());
        if (!parametro.isZero())
            poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(parametro));
        poe(nf, "ID_VENDEDOR", r[0].asInteger());
    } else {
        poe(nf, "ST_CREDITO_FAT", QStringLiteral("N"));
        poe(nf, "PO_CREDITO_FAT", QVariant::fromValue(Decimal()));
        poe(nf, "ID_VENDEDOR", QVariant());
    }
    // Slots 2 to 5: person, additional flag, advance flag, percentage.
    struct Origem {
        int pessoa, adicional, credito, percentual;
    };
    const Origem origens[] = {{14, 2, 4, 3}, {15, 5, 7, 6}, {16, 8, 10, 9}, {17, 11, 13, 12}};
    for (int n = 0; n < 4; ++n) {
        const Origem& o = origens[n];
        const int pessoa = r[o.pessoa].asInteger();
        if (pessoa == 0) {
            poe(nf, adicionaisSlot[n], QStringLiteral("N"));
            poe(nf, creditosSlot[n], QStringLiteral("N"));
            poe(nf, antecipacoesSlot[n], QVariant::fromValue(Decimal()));
            poe(nf, percentuaisSlot[n], QVariant::fromValue(Decimal()));
            poe(nf, pessoasSlot[n], QVariant());
            continue;
        }
        poe(nf, adicionaisSlot[n], r[o.adicional].value());
        poe(nf, creditosSlot[n], r[o.credito].value());
        Decimal antecipacao = parametro;
        if (n == 0 && parametro.isZero())
            antecipacao = r[o.percentual].asDecimal().rounded(0, platform::Decimal::Rounding::HalfEven);
        poe(nf, antecipacoesSlot[n], QVariant::fromValue(antecipacao));
        poe(nf, pessoasSlot[n], pessoa);
        poe(nf, percentuaisSlot[n], QVariant::fromValue(r[o.percentual].asDecimal()));
    }
}

}  // namespace commercial
