#include "printing/UnMolduraLayout.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QFileInfo>

namespace printing {

using platform::db::Rows;

namespace {

constexpr qint64 kLimiteImagem = 32 * 1024 * 1024;

// The entry of the folder whose name matches ignoring case (the exact name
// first); empty when none.
QString entradaSemCaixa(const QString& pasta, const QString& nome, bool arquivo)
{
    const QDir dir(pasta);
    const QStringList nomes = arquivo ? shared::arquivosSemLinks(pasta)
                                      : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    if (nomes.contains(nome))
        return dir.filePath(nome);
    for (const QString& n : nomes)
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return QString();
}

}  // namespace

ParametrosImpressao LeParametrosImpressao()
{
    const Rows l = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 fm_mascara_quantidade, fm_mascara_valor, nm_empresa, "
                                           "logo_empresa from tab_parametro"));
    ParametrosImpressao p;
    if (!l.eof()) {
        p.mascaraQuantidade = l[0].asString().trimmed();
        p.mascaraValor = l[1].asString().trimmed();
        p.nomeEmpresa = l[2].asString();
        if (!l[3].isNull())
            p.logo = l[3].asBytes();
    }
    // Prices print as money even where the mask was never set.
    if (p.mascaraValor.isEmpty())
        p.mascaraValor = QStringLiteral("#,##0.00");
    return p;
}

QString ArquivoPastaDados(const QStringList& partes)
{
    QString atual = shared::serverIniFolder();
    if (atual.isEmpty() || partes.isEmpty())
        return QString();
    for (int i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        if (parte.isEmpty() || parte == QLatin1String(".") || parte == QLatin1String("..")
            || parte.contains(QLatin1Char('/')) || parte.contains(QLatin1Char('\\')) || parte.contains(QChar()))
            return QString();
        atual = entradaSemCaixa(atual, parte, i == partes.size() - 1);
        if (atual.isEmpty())
            return QString();
    }
    return atual;
}

QString ArquivoCabecalho(int idNatOperacao)
{
    return ArquivoPastaDados({QStringLiteral("Imagens"), QStringLiteral("Cab%1.JPG").arg(idNatOperacao)});
}

QString ArquivoRodape(int idNatOperacao)
{
    return ArquivoPastaDados({QStringLiteral("Imagens"), QStringLiteral("Rod%1.JPG").arg(idNatOperacao)});
}

QString ArquivoFotoProduto(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return QString();
    return ArquivoPastaDados({QStringLiteral("Produtos"), c + QStringLiteral(".JPG")});
}

QByteArray LeImagem(const QString& arquivo, bool obrigatoria)
{
    if (arquivo.isEmpty())
        return QByteArray();
    QByteArray dados;
    QString erro;
    if (!shared::leArquivoSemLink(arquivo, kLimiteImagem, dados, &erro)) {
        if (obrigatoria)
            platform::ui::refuse(QStringLiteral("Não foi possível ler a imagem ") + QDir::toNativeSeparators(arquivo)
                                     + QStringLiteral(".\r") + erro,
                                 platform::ui::Icon::Error);
        return QByteArray();
    }
    return dados;
}

QString TituloNumerado(const QString& titulo, const QString& serie, int numero)
{
    QString t = titulo + QStringLiteral(" - ");
    if (!serie.trimmed().isEmpty())
        t += serie + QStringLiteral("- Nº ");
    return t + platform::formatFloat(platform::Decimal(numero), QStringLiteral("###,##0"));
}

QString EnderecoLinhaUnica(const QString& rua, const QString& numero, const QString& complemento,
                           const QString& bairro, const QString& cidade, const QString& uf)
{
    if (rua.trimmed().isEmpty())
        return QString();
    QString e = rua.trimmed();
    if (!numero.trimmed().isEmpty())
        e += QStringLiteral(",") + numero.trimmed();
    for (const QString& parte : {complemento, bairro, cidade, uf})
        if (!parte.trimmed().isEmpty())
            e += QStringLiteral(" - ") + parte.trimmed();
    return e;
}

QString EnderecoComNumero(const QString& rua, const QString& numero, const QString& complemento)
{
    QString e = rua.trimmed();
    if (!numero.trimmed().isEmpty())
        e += QStringLiteral(" - Nº ") + numero.trimmed();
    if (!complemento.trimmed().isEmpty())
        e += QStringLiteral(" - ") + complemento.trimmed();
    return e;
}

QString TituloCPFCNPJ(const QString& documento)
{
    return documento.trimmed().size() < 12 ? QStringLiteral("CPF:") : QStringLiteral("CNPJ:");
}

QString TipoFrete(int idTpFrete)
{
    if (idTpFrete == 1)
        return QStringLiteral("CIF");
    if (idTpFrete == 2)
        return QStringLiteral("FOB");
    return QString();
}

Rows AbreDocumentoPedido(int idNfComercio)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select mc.id_nf_comercio, tno.nm_impressao, mc.ds_serie_nf, mc.nr_nota_fiscal, "
                                   "mc.dt_emissao, mc.vl_produtos, mc.vl_total_nf, mc.vl_frete, mc.vl_desconto, "
                                   "(coalesce(mc.vl_icms_subst, 0) + coalesce(mc.vl_seguro, 0) + "
                                   "coalesce(mc.vl_out_despesas, 0) + coalesce(mc.vl_servico, 0) + coalesce(mc.vl_ipi, 0)) "
                                   "as vl_outras_despesas, mc.id_empresa, mc.id_destinatario_remetente, "
                                   "mc.id_nat_operacao, tpp.nm_plano_pagto, ftp.ds_tp_pagto from mov_nf_comercio mc "
                                   "inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
                                   "left join tab_plano_pagto tpp on (tpp.id_plano_pagto = mc.id_plano_pagto) "
                                   "left join fix_tp_pagto ftp on (ftp.id_tp_pagto = mc.id_tp_pagto) "
                                   "where mc.id_nf_comercio = :id"),
                    {{"id", idNfComercio}});
}

Rows AbreProdutosPedido(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select i.id_produto, p.cd_produto, i.nm_produto, i.qt_produto, p.ds_unidade, "
                               "i.vl_unitario, i.vl_total from mov_nf_comercio_item i inner join cad_produto p on "
                               "(p.id_produto = i.id_produto) where i.id_nf_comercio = :id order by 3"),
                {{"id", idNfComercio}});
}

Destinatario LeDestinatario(int idPessoa)
{
    auto& tr = commercial::transacaoTelas();
    Destinatario d;
    d.nome = scalarOr<QString>(tr,
                               QStringLiteral("select coalesce(nullif(trim(nm_pesquisa), ''), nm_pessoa) from "
                                              "cad_pessoa where id_pessoa = :p"),
                               {{"p", idPessoa}}, QString());
    d.fone = scalarOr<QString>(tr,
                               QStringLiteral("select first 1 no_fone from cad_contato_pessoa where id_pessoa = :p "
                                              "and st_fone_principal = 'S' order by id_contato_pessoa"),
                               {{"p", idPessoa}}, QString());
    const Rows e = firstRow(tr,
                            QStringLiteral("select first 1 e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, "
                                           "c.nm_cidade, c.sg_estado from cad_end_pessoa e left join tab_cidade c on "
                                           "(c.id_cidade = e.id_cidade) where e.id_pessoa = :p and e.st_entrega = 'S' "
                                           "order by e.id_end_pessoa"),
                            {{"p", idPessoa}});
    if (!e.eof())
        d.endereco = EnderecoLinhaUnica(e[0].asString(), e[1].asString(), e[2].asString(), e[3].asString(),
                                        e[4].asString(), e[5].asString());
    return d;
}

bool NaturezaSemValores(int idNatOperacao)
{
    return scalarOr<QString>(commercial::transacaoTelas(),
                             QStringLiteral("select st_imprimir_valor from tab_nat_operacao where id_nat_operacao = :n"),
                             {{"n", idNatOperacao}}, QString())
        == QLatin1String("S");
}

Rows AbreDocumentoPD6(int idNfComercio)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, "
                                   "mc.id_empresa, mc.id_destinatario_remetente, mc.id_vendedor, mc.qt_dias_validade, "
                                   "mc.ds_prazo_entrega, mc.nm_contato, mc.ds_email, mc.vl_produtos, mc.vl_desconto, "
                                   "mc.vl_ipi, mc.vl_icms_subst, mc.vl_frete, mc.vl_seguro, mc.vl_out_despesas, "
                                   "mc.vl_servico, mc.tx_obs_nf, mc.vl_total_nf, mc.no_fone, mc.no_fax, mc.id_tp_frete, "
                                   "mc.id_nat_operacao, tpp.nm_plano_pagto, ftf.ds_tp_frete, tr.nm_pesquisa as "
                                   "nm_transportadora from mov_nf_comercio mc left join tab_plano_pagto tpp on "
                                   "(tpp.id_plano_pagto = mc.id_plano_pagto) left join fix_tp_frete ftf on "
                                   "(ftf.id_tp_frete = mc.id_tp_frete) left join cad_pessoa tr on (tr.id_pessoa = "
                                   "mc.id_transportadora) where mc.id_nf_comercio = :id"),
                    {{"id", idNfComercio}});
}

Rows AbreProdutosPD6(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select i.id_nf_comercio_item, i.no_item, p.cd_produto, i.nm_produto, p.ds_unidade, "
                               "i.qt_produto, i.vl_unitario, i.vl_total, i.vl_ipi, i.vl_icms_subst, i.po_aliq_ipi from "
                               "mov_nf_comercio_item i inner join cad_produto p on (p.id_produto = i.id_produto) where "
                               "i.id_nf_comercio = :id order by i.no_item"),
                {{"id", idNfComercio}});
}

namespace {

// A person with its billing address, city and main phone.
Rows abrePessoaFaturamento(int idPessoa)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 pes.nm_pessoa, pes.cd_pessoa, pes.no_cnpj_cpf, pes.no_ie_rg, "
                                   "pes.nm_web_site, e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, "
                                   "e.no_cep, c.nm_cidade, c.sg_estado, (select first 1 f.no_fone from "
                                   "cad_contato_pessoa f where f.id_pessoa = pes.id_pessoa and f.st_fone_principal = 'S' "
                                   "order by f.id_contato_pessoa) as fone, (select first 1 x.no_fone from "
                                   "cad_contato_pessoa x where x.id_pessoa = pes.id_pessoa and x.st_fax_principal = 'S' "
                                   "order by x.id_contato_pessoa) as fax from cad_pessoa pes left join cad_end_pessoa e "
                                   "on (e.id_pessoa = pes.id_pessoa and e.st_fatura = 'S') left join tab_cidade c on "
                                   "(c.id_cidade = e.id_cidade) where pes.id_pessoa = :p order by e.id_end_pessoa"),
                    {{"p", idPessoa}});
}

}  // namespace

Rows AbreEmpresaPD6(int idPessoa) { return abrePessoaFaturamento(idPessoa); }
Rows AbreClientePD6(int idPessoa) { return abrePessoaFaturamento(idPessoa); }

Rows AbreRepresentantePD6(int idPessoa)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 rep.nm_pessoa, c.nm_contato, c.ds_cargo, c.no_fone, c.nm_e_mail from "
                                   "cad_pessoa rep left join cad_contato_pessoa c on (c.id_pessoa = rep.id_pessoa and "
                                   "c.st_fone_principal = 'S') where rep.id_pessoa = :p order by c.id_contato_pessoa"),
                    {{"p", idPessoa}});
}

}  // namespace printing
