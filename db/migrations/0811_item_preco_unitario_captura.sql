-- The unit price of a captured NF-e item: the layout writes vUnCom with up
-- to ten decimal places; the item keeps four (rounded half up when read),
-- as every amount of the system, and its total is vProd as written.
comment on column MOV_NF_COMERCIO_ITEM.VL_UNITARIO is 'Unit price, four places; an NF-e capture rounds vUnCom half up to four';
